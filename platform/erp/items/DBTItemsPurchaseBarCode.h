#pragma once
#include <string>

#include "erp/items/TItemsPurchaseBarCode.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The bar codes the document's item is bought under, one row each, by bar code.
class DBTItemsPurchaseBarCode : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTItemsPurchaseBarCode)
public:
    explicit DBTItemsPurchaseBarCode(CAbstractFormDoc* document);
    TItemsPurchaseBarCode* GetPrototype() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
};

}  // namespace erp
