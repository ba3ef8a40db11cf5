/*
 * Holds the products of a branch as rows keyed by branch and line, and read back in that order. It
 * casts the base's untyped records to TBranchProducts and names their key fields.
 */
#include "rizezudu/documents/DBTBranchProducts.h"

#include "tbgeneric/SourceStrings.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

using lendtables::TBranchProducts;

IMPLEMENT_DYNAMIC(DBTBranchProducts, DBTBranchRows)

DBTBranchProducts::DBTBranchProducts(CAbstractFormDoc* document)
    : DBTBranchRows(RUNTIME_CLASS(TBranchProducts), document, "ProdottiSedeRighe", false, true) {}

TBranchProducts* DBTBranchProducts::GetRow(int row) const {
    return dynamic_cast<TBranchProducts*>(DBTSlaveBuffered::GetRow(row));
}

TBranchProducts* DBTBranchProducts::GetPrototype() const {
    return dynamic_cast<TBranchProducts*>(GetRecord());
}

DBTBranchRows::RowKeys DBTBranchProducts::KeysOf(SqlRecord* record) const {
    // The cast is not tested, so the record must be a TBranchProducts.
    auto* row = dynamic_cast<TBranchProducts*>(record);
    return {&row->CustomerBranch, &row->Customer, &row->Branch, &row->Line};
}

void DBTBranchProducts::AddSortColumns() {
    m_pTable->AddSortColumn(GetPrototype()->CustomerBranch);
    m_pTable->AddSortColumn(GetPrototype()->Line);
}

// Returning null raises no objection, so this check refuses no row, not even one without a line.
DataObj* DBTBranchProducts::OnCheckPrimaryKey(int, SqlRecord*) {
    return nullptr;
}

}  // namespace lendforms
