#pragma once
#include "erp/sales/TSaleDocPymtSched.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The instalments of a sales document, numbered 1, 2, 3 as they stand.
class DBTSaleDocPymtSched : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTSaleDocPymtSched)
public:
    explicit DBTSaleDocPymtSched(CAbstractFormDoc* document);
    TSaleDocPymtSched* GetPrototype() const;
    TSaleDocPymtSched* GetInstalment(int row) const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;

private:
    void Renumber(int from);
};

}  // namespace erp
