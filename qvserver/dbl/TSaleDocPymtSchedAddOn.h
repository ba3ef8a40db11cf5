#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hubtables {

// Extra columns of the host's sales document payment schedule (erp::TSaleDocPymtSched).
class TB_EXPORT TSaleDocPymtSchedAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TSaleDocPymtSchedAddOn)
public:
    TSaleDocPymtSchedAddOn() = default;

    int BindAddOnFields(int index) override;
    // Keeps the record's defaults: an instalment starts as not entered by hand.
    void InitAddOnFields() override {}

    // The instalment was entered by hand.
    DataBool QV_Manuale;
};

}  // namespace hubtables
