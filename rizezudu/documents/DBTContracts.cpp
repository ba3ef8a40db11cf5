#include "rizezudu/documents/DBTContracts.h"

#include "rizezudu/documents/DContratti.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

using lendtables::TContracts;

IMPLEMENT_DYNAMIC(DBTContracts, DBTMaster)

DBTContracts::DBTContracts(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TContracts), document, "ContrattiHeader") {}

TContracts* DBTContracts::GetContracts() const {
    return dynamic_cast<TContracts*>(GetRecord());
}

void DBTContracts::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetContracts()->Contract_Id, "Contract_Id");
    m_pTable->AddSortColumn(GetContracts()->Contract_Id);
}

// A search finds the contract by the number typed (and its date, when typed too); a number
// given again in a later year finds the latest contract.
void DBTContracts::OnPrepareQuery() {
    TContracts* contract = GetContracts();
    if (GetDocument()->GetFormMode() == CAbstractFormDoc::FIND && contract->Contract_Id.IsEmpty() &&
        !contract->ContractNo.IsEmpty())
        contract->Contract_Id = IdOfNumber(*contract);
    m_pTable->SetParamValue("Contract_Id", contract->Contract_Id);
}

DataLng DBTContracts::IdOfNumber(const TContracts& typed) const {
    TContracts found;
    SqlTable table(&found, GetDocument()->GetReadOnlySqlSession());
    table.Open();
    table.Select(found.Contract_Id);
    table.AddFilterKey(found.ContractNo, "ContractNo", typed.ContractNo);
    if (!typed.ContractDate.IsEmpty()) {
        table.AddFilterKey(found.ContractDate, "ContractDate", typed.ContractDate);
    }
    table.AddSortColumn(found.Contract_Id, true);
    table.SetMaxRows(1);
    table.Query();
    return table.IsEOF() ? DataLng() : found.Contract_Id;
}

void DBTContracts::OnPreparePrimaryKey() {
    if (auto* document = dynamic_cast<DContratti*>(GetDocument())) document->TakeNumbers();
}

bool DBTContracts::OnCheckPrimaryKey() {
    if (!GetContracts()->Contract_Id.IsEmpty()) return true;
    SetError(_TB("Il contratto non ha un identificativo"), &GetContracts()->Contract_Id);
    return false;
}

}  // namespace lendforms
