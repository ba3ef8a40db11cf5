/*
 * Declares the typed rows of a branch's closing periods on top of DBTBranchRows. The typed getters
 * give forms and grids the fields without casts of their own, while the overrides supply the keys,
 * sort order and row checks.
 */
#pragma once
#include "rizezudu/dbl/TBranchAvailability.h"
#include "rizezudu/documents/DBTBranchRows.h"

namespace lendforms {

// The periods in which a branch is closed, both days included.
class TB_EXPORT DBTBranchAvailability : public DBTBranchRows {
    DECLARE_DYNAMIC(DBTBranchAvailability)
public:
    explicit DBTBranchAvailability(CAbstractFormDoc* document);
    lendtables::TBranchAvailability* GetRow(int row) const;
    // Goes through GetRow, so a current row of another type comes back as null.
    lendtables::TBranchAvailability* GetCurrent() const { return GetRow(GetCurrentRowIdx()); }
    lendtables::TBranchAvailability* GetPrototype() const;

    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;

protected:
    RowKeys KeysOf(SqlRecord* record) const override;
    void AddSortColumns() override;
};

}  // namespace lendforms
