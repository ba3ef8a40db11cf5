/*
 * Holds the closing periods of a branch as rows keyed by branch and line. The base class works on
 * untyped records, so the methods here cast them to TBranchAvailability and point out which fields
 * form the key, the sort order and the place of an error.
 */
#include "rizezudu/documents/DBTBranchAvailability.h"

#include "tbgeneric/SourceStrings.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

using lendtables::TBranchAvailability;

IMPLEMENT_DYNAMIC(DBTBranchAvailability, DBTBranchRows)

DBTBranchAvailability::DBTBranchAvailability(CAbstractFormDoc* document)
    : DBTBranchRows(RUNTIME_CLASS(TBranchAvailability), document, "SediRizezuduRighe", true,
                    false) {}

TBranchAvailability* DBTBranchAvailability::GetRow(int row) const {
    // The qualified call reaches the base's row; an unqualified one would call this method again.
    return dynamic_cast<TBranchAvailability*>(DBTSlaveBuffered::GetRow(row));
}

TBranchAvailability* DBTBranchAvailability::GetPrototype() const {
    return dynamic_cast<TBranchAvailability*>(GetRecord());
}

DBTBranchRows::RowKeys DBTBranchAvailability::KeysOf(SqlRecord* record) const {
    // The cast is not tested, so the record must be a TBranchAvailability.
    auto* row = dynamic_cast<TBranchAvailability*>(record);
    return {&row->CustomerBranch, &row->Customer, &row->Branch, &row->Line};
}

void DBTBranchAvailability::AddSortColumns() {
    m_pTable->AddSortColumn(GetPrototype()->CustomerBranch);
    m_pTable->AddSortColumn(GetPrototype()->Line);
}

DataObj* DBTBranchAvailability::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* row = dynamic_cast<TBranchAvailability*>(record);
    if (row && row->Line.IsEmpty()) return Refuse(_TB("Il Campo line è obbligatorio"), &row->Line);
    return nullptr;
}

// Points a duplicate key at the line, the part of the key that tells rows of one branch apart.
DataObj* DBTBranchAvailability::GetDuplicateKeyPos(SqlRecord* record) {
    auto* row = dynamic_cast<TBranchAvailability*>(record);
    return row ? &row->Line : nullptr;
}

}  // namespace lendforms
