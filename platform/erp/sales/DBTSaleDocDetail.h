#pragma once
#include <string>

#include "erp/sales/TSaleDocDetail.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

class TSaleDoc;

// The lines of a sales document, numbered 1, 2, 3 as they stand; each line carries the
// document's type and customer. A line whose discount formula is not valid refuses the save.
class DBTSaleDocDetail : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTSaleDocDetail)
public:
    explicit DBTSaleDocDetail(CAbstractFormDoc* document);
    TSaleDocDetail* GetPrototype() const;
    TSaleDocDetail* GetDetail(int row) const;
    TSaleDocDetail* GetCurrentDetail() const { return GetDetail(GetCurrentRowIdx()); }

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;

private:
    TSaleDoc* GetSaleDoc() const;
    void Renumber(int from);
};

}  // namespace erp
