#pragma once
#include "qvserver/dbl/TSaleLineAddOn.h"

namespace hubtables {

// Extra columns of the host's sales document lines (erp::TSaleDocDetail): those of every sales
// line, with the incidence and the pallet label codes.
class TB_EXPORT TSaleDocDetailAddOn : public TSaleLineAddOn {
    DECLARE_DYNCREATE(TSaleDocDetailAddOn)
public:
    TSaleDocDetailAddOn() = default;

    // Incidence binds among the shared columns, the label codes after them.
    int BindAddOnFields(int index) override;
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;

    DataQty Incidence;
    DataStr InternalSSCC;
    DataStr SuppSSCC;
};

}  // namespace hubtables
