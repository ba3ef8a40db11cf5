/*
 * Loads the lines of the contract in the header and keeps their keys in step with their position.
 * OnPreparePrimaryKey is the centre: it copies the header's id and sets Line to the row index plus
 * one, and the row and delete hooks go through it. An insert renumbers the later lines by itself.
 * Line is part of the sort order, so the stored numbers bring the lines back in the same sequence.
 */
#include "rizezudu/documents/DBTContrattiDetail.h"

#include "rizezudu/dbl/TContracts.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

using lendtables::TContractDetail;

IMPLEMENT_DYNAMIC(DBTContrattiDetail, DBTSlaveBuffered)

DBTContrattiDetail::DBTContrattiDetail(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TContractDetail), document, "ContrattiDetail", true, true) {}

TContractDetail* DBTContrattiDetail::GetRiga(int row) const {
    return dynamic_cast<TContractDetail*>(GetRow(row));
}

TContractDetail* DBTContrattiDetail::GetPrototype() const {
    return dynamic_cast<TContractDetail*>(GetRecord());
}

void DBTContrattiDetail::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetPrototype()->Contract_Id, "Contract_Id");
    m_pTable->AddSortColumn(GetPrototype()->Contract_Id);
    m_pTable->AddSortColumn(GetPrototype()->Line);
}

void DBTContrattiDetail::OnPrepareQuery() {
    const auto* header = dynamic_cast<lendtables::TContracts*>(GetMasterRecord());
    m_pTable->SetParamValue("Contract_Id", header ? header->Contract_Id : DataLng());
}

DataObj* DBTContrattiDetail::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* riga = dynamic_cast<TContractDetail*>(record);
    // A null result accepts the row; otherwise the returned column is the one in error.
    if (!riga || !riga->Item.IsEmpty()) return nullptr;
    SetError(_TB("Il Campo Articolo è obbligatorio"), &riga->Item);
    return &riga->Item;
}

void DBTContrattiDetail::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* riga = dynamic_cast<TContractDetail*>(record);
    const auto* header = dynamic_cast<lendtables::TContracts*>(GetMasterRecord());
    if (!riga) return;
    // The header's id must be final by now, as DContratti::TakeNumbers can replace the one shown
    // earlier. Without a header the line is still numbered.
    if (header) riga->Contract_Id = header->Contract_Id;
    riga->Line = row + 1;
}

void DBTContrattiDetail::OnPrepareRow(int row, SqlRecord* record) {
    OnPreparePrimaryKey(row, record);
}

void DBTContrattiDetail::OnAfterInsertRow(int row, SqlRecord*) {
    for (int i = row + 1; i < GetSize(); ++i) {
        GetRiga(i)->Line = i + 1;
        GetRiga(i)->SetStorable(true);
    }
}

void DBTContrattiDetail::OnAfterDeleteRow(int row) {
    // The row after the deleted one has moved into its index, so numbering starts at that index
    // itself.
    for (int i = row < 0 ? 0 : row; i < GetSize(); ++i) OnPreparePrimaryKey(i, GetRow(i));
}

DataObj* DBTContrattiDetail::GetDuplicateKeyPos(SqlRecord* record) {
    auto* riga = dynamic_cast<TContractDetail*>(record);
    return riga ? &riga->Line : nullptr;
}

std::string DBTContrattiDetail::GetDuplicateKeyMsg(SqlRecord*) {
    return cwsprintf(_TB("Chiave duplicata nel record %s").c_str(),
                     GetRecord()->GetTableName().c_str());
}

}  // namespace lendforms
