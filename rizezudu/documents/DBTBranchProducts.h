/*
 * Fits the product rows of a branch into the shared row block: DBTBranchRows filters, keys and
 * numbers them through the columns that KeysOf hands over, while this class adds the sort order
 * and the row check.
 */
#pragma once
#include "rizezudu/dbl/TBranchProducts.h"
#include "rizezudu/documents/DBTBranchRows.h"

namespace lendforms {

// The product composition of the plants installed at a branch.
class TB_EXPORT DBTBranchProducts : public DBTBranchRows {
    DECLARE_DYNAMIC(DBTBranchProducts)
public:
    explicit DBTBranchProducts(CAbstractFormDoc* document);
    lendtables::TBranchProducts* GetRow(int row) const;
    lendtables::TBranchProducts* GetCurrent() const { return GetRow(GetCurrentRowIdx()); }
    lendtables::TBranchProducts* GetPrototype() const;

    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;

protected:
    RowKeys KeysOf(SqlRecord* record) const override;
    void AddSortColumns() override;
};

}  // namespace lendforms
