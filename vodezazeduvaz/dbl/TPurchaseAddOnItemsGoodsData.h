#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace cratestables {

// Extra column of the host's goods data of an item (erp::TItemsGoodsData).
class TB_EXPORT TPurchaseAddOnItemsGoodsData : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TPurchaseAddOnItemsGoodsData)
public:
    TPurchaseAddOnItemsGoodsData() = default;

    int BindAddOnFields(int index) override;
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;

    // The unit of measure in which pallets of the item are received.
    DataStr PalletReceiptUoM;
};

}  // namespace cratestables
