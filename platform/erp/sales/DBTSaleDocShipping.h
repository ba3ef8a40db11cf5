#pragma once
#include "erp/sales/TSaleDocShipping.h"
#include "tbges/DBTSlave.h"

namespace erp {

// The shipping data of a sales document.
class DBTSaleDocShipping : public DBTSlave {
    DECLARE_DYNAMIC(DBTSaleDocShipping)
public:
    explicit DBTSaleDocShipping(CAbstractFormDoc* document);
    TSaleDocShipping* GetShipping() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    // Every document has its row, also with nothing in it.
    bool IsEmptyData() override { return false; }
};

}  // namespace erp
