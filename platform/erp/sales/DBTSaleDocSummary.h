#pragma once
#include "erp/sales/TSaleDocSummary.h"
#include "tbges/DBTSlave.h"

namespace erp {

// The totals of a sales document.
class DBTSaleDocSummary : public DBTSlave {
    DECLARE_DYNAMIC(DBTSaleDocSummary)
public:
    explicit DBTSaleDocSummary(CAbstractFormDoc* document);
    TSaleDocSummary* GetSummary() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    // Every document has its row, also with nothing in it.
    bool IsEmptyData() override { return false; }
};

}  // namespace erp
