#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hubtables {

// Extra columns of the host's purchase document lines (erp::TPurchaseDocDetail): the
// supplier's pallet label of the line.
class TB_EXPORT TLogisticPurchaseDocAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TLogisticPurchaseDocAddOn)
public:
    TLogisticPurchaseDocAddOn() = default;

    int BindAddOnFields(int index) override;
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;

    DataStr SuppSSCC;
};

}  // namespace hubtables
