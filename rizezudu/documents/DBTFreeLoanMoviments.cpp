/*
 * Supplies the movement-specific parts of a branch block: the key columns, the order and the check
 * on the item. Filtering, key filling and numbering are done by DBTBranchRows, which is told here
 * to skip the duplicate key check and to renumber after an insert or delete.
 */
#include "rizezudu/documents/DBTFreeLoanMoviments.h"

#include "tbgeneric/SourceStrings.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

using lendtables::TFreeLoanMoviments;

IMPLEMENT_DYNAMIC(DBTFreeLoanMoviments, DBTBranchRows)

DBTFreeLoanMoviments::DBTFreeLoanMoviments(CAbstractFormDoc* document)
    : DBTBranchRows(RUNTIME_CLASS(TFreeLoanMoviments), document, "ImpiantiSedeRighe", false, true) {
}

TFreeLoanMoviments* DBTFreeLoanMoviments::GetRow(int row) const {
    // Named with its base class because this method hides the inherited one and would otherwise
    // call itself.
    return dynamic_cast<TFreeLoanMoviments*>(DBTSlaveBuffered::GetRow(row));
}

TFreeLoanMoviments* DBTFreeLoanMoviments::GetPrototype() const {
    return dynamic_cast<TFreeLoanMoviments*>(GetRecord());
}

DBTBranchRows::RowKeys DBTFreeLoanMoviments::KeysOf(SqlRecord* record) const {
    auto* row = dynamic_cast<TFreeLoanMoviments*>(record);
    // These pointers lead into the record itself, so DBTBranchRows changes the row when it writes
    // through them.
    return {&row->CustomerBranch, &row->Customer, &row->Branch, &row->Line};
}

// Movements of one day keep their order, so a save numbers them the same way every time.
void DBTFreeLoanMoviments::AddSortColumns() {
    m_pTable->AddSortColumn(GetPrototype()->PlantDate, true);
    m_pTable->AddSortColumn(GetPrototype()->Line);
}

DataObj* DBTFreeLoanMoviments::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* row = dynamic_cast<TFreeLoanMoviments*>(record);
    if (row && row->Item.IsEmpty())
        return Refuse(_TB("Il Campo Articolo è obbligatorio"), &row->Item);
    return nullptr;
}

}  // namespace lendforms
