#pragma once
#include "erp/items/TItemsGoodsData.h"
#include "tbges/DBTSlave.h"

namespace erp {

// The goods data of the document's item; stored only when it holds some: a packs unit or a
// value in an extra column.
class DBTItemsGoodsData : public DBTSlave {
    DECLARE_DYNAMIC(DBTItemsGoodsData)
public:
    explicit DBTItemsGoodsData(CAbstractFormDoc* document);
    TItemsGoodsData* GetGoodsData() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    // The key alone is no data.
    bool IsEmptyData() override;
};

}  // namespace erp
