#pragma once
#include "rizezudu/dbl/TBranchInterventions.h"
#include "rizezudu/documents/DBTBranchRows.h"

namespace lendforms {

// The interventions scheduled at a branch, the latest first. A new row gets 08:00 to 09:00,
// a stored one keeps its times (00:00 included); a row that ends before it starts is refused.
class TB_EXPORT DBTBranchInterventions : public DBTBranchRows {
    DECLARE_DYNAMIC(DBTBranchInterventions)
public:
    explicit DBTBranchInterventions(CAbstractFormDoc* document);
    lendtables::TBranchInterventions* GetRow(int row) const;
    lendtables::TBranchInterventions* GetCurrent() const { return GetRow(GetCurrentRowIdx()); }
    lendtables::TBranchInterventions* GetPrototype() const;

    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    void OnPrepareAuxColumns(SqlRecord* record) override;

    static constexpr long kDefaultStart = 28800;
    static constexpr long kDefaultEnd = 32400;
    // An intervention ends within its day: the day's last second is the latest end.
    static constexpr long kLastSecond = 24 * 60 * 60 - 1;

protected:
    RowKeys KeysOf(SqlRecord* record) const override;
    void AddSortColumns() override;
};

}  // namespace lendforms
