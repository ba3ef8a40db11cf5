#pragma once
#include "rizezudu/dbl/TBranchInterventions.h"
#include "rizezudu/documents/DBTBranchRows.h"

namespace lendforms {

// The interventions scheduled at a branch, the latest first. A row without times gets
// 08:00 to 09:00.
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

protected:
    RowKeys KeysOf(SqlRecord* record) const override;
    void AddSortColumns() override;
};

}  // namespace lendforms
