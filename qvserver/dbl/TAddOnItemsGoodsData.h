#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hubtables {

// Extra columns of the host's goods data of an item (erp::TItemsGoodsData): its storage
// location (row, bench, level) and the unit in which its pallets are issued.
class TB_EXPORT TAddOnItemsGoodsData : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TAddOnItemsGoodsData)
public:
    TAddOnItemsGoodsData() = default;

    int BindAddOnFields(int index) override;
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;

    DataStr RowNo;
    DataStr Bench;
    DataStr PlanNo;
    DataStr PalletIssueUoM;
};

}  // namespace hubtables
