#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace cratestables {

// Extra column of the host's purchase document payment schedule (erp::TPurchaseDocPymtSched).
class TB_EXPORT TPurchaseDocPymtSchedAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TPurchaseDocPymtSchedAddOn)
public:
    TPurchaseDocPymtSchedAddOn() = default;

    int BindAddOnFields(int index) override;
    // Keeps the record's defaults: an instalment starts as not changed by hand.
    void InitAddOnFields() override {}

    // The instalment was changed by hand.
    DataBool QV_Manuale;
};

}  // namespace cratestables
