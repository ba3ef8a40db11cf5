#pragma once
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Bar codes under which an item is bought.
class TItemsPurchaseBarCode : public SqlRecord {
    DECLARE_DYNCREATE(TItemsPurchaseBarCode)
public:
    explicit TItemsPurchaseBarCode(bool init = true);
    TB_RECORD_COPY(TItemsPurchaseBarCode)

    static const char* GetStaticName() { return "ERP_ItemsPurchaseBarCode"; }
    void BindRecord() override;

    DataStr Item;
    DataStr BarCode;
};

}  // namespace erp
