#pragma once
#include "tbgeneric/DataInt.h"
#include "vodezazeduvaz/dbl/TPurchaseLineAddOn.h"

namespace cratestables {

// Extra columns of the host's purchase document lines (erp::TPurchaseDocDetail).
class TB_EXPORT TPurchaseDocDetailAddOn : public TPurchaseLineAddOn {
    DECLARE_DYNCREATE(TPurchaseDocDetailAddOn)
public:
    // The lines a save adds of its own, marked on the line: the next save takes back exactly
    // those, whatever the parameters say by then. A line typed or loaded has none.
    enum SaveAddedLine : int {
        kNotAdded = 0,
        kDepositLine = 1,
        kDepositPrintLine = 2,
        kInlandDutyLine = 3
    };

    TPurchaseDocDetailAddOn() = default;

    int BindAddOnFields(int index) override;
    // The mark stays the target's own: a line loaded from another is not that one's addition.
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;

    DataInt SaveAdded;
};

}  // namespace cratestables
