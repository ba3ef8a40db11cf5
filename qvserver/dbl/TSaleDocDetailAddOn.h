#pragma once
#include "qvserver/dbl/TSaleLineAddOn.h"
#include "tbgeneric/DataInt.h"

namespace hubtables {

// Extra columns of the host's sales document lines (erp::TSaleDocDetail): those of every sales
// line, with the incidence and the pallet label codes.
class TB_EXPORT TSaleDocDetailAddOn : public TSaleLineAddOn {
    DECLARE_DYNCREATE(TSaleDocDetailAddOn)
public:
    // The lines a save adds of its own, marked on the line in the save's transaction: the next
    // save takes back exactly those, whatever the parameters say by then. A line typed or
    // loaded has none, and no window shows the mark, so no person sets or clears it.
    enum SaveAddedLine : int { kNotAdded = 0, kDepositLine = 1, kDepositPrintLine = 2 };

    TSaleDocDetailAddOn() = default;

    // Incidence binds among the shared columns, the label codes and the save's mark after them.
    int BindAddOnFields(int index) override;
    // The mark stays the target's own: a line loaded from another is not that one's addition.
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;

    DataQty Incidence;
    DataStr InternalSSCC;
    DataStr SuppSSCC;
    DataInt SaveAdded;
};

}  // namespace hubtables
