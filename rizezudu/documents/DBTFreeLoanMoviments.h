#pragma once
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "rizezudu/documents/DBTBranchRows.h"

namespace lendforms {

// The loan movements of the goods at a branch, the latest first.
class TB_EXPORT DBTFreeLoanMoviments : public DBTBranchRows {
    DECLARE_DYNAMIC(DBTFreeLoanMoviments)
public:
    explicit DBTFreeLoanMoviments(CAbstractFormDoc* document);
    lendtables::TFreeLoanMoviments* GetRow(int row) const;
    lendtables::TFreeLoanMoviments* GetCurrent() const { return GetRow(GetCurrentRowIdx()); }
    lendtables::TFreeLoanMoviments* GetPrototype() const;

    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;

protected:
    RowKeys KeysOf(SqlRecord* record) const override;
    void AddSortColumns() override;
};

}  // namespace lendforms
