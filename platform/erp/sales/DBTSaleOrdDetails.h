#pragma once
#include "erp/sales/TSaleOrdDetails.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The lines of a sale order, numbered 1, 2, 3 as they stand. A line
// whose discount formula is not valid refuses the save.
class DBTSaleOrdDetails : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTSaleOrdDetails)
public:
    explicit DBTSaleOrdDetails(CAbstractFormDoc* document);
    TSaleOrdDetails* GetPrototype() const;
    TSaleOrdDetails* GetLine(int row) const;
    TSaleOrdDetails* GetCurrentLine() const { return GetLine(GetCurrentRowIdx()); }

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;

private:
    void Renumber(int from);
};

}  // namespace erp
