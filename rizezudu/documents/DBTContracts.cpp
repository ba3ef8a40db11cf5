#include "rizezudu/documents/DBTContracts.h"

#include "rizezudu/documents/DContratti.h"
#include "tbgeneric/SourceStrings.h"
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
    m_pTable->AddFilterColumn(GetContracts()->Contract_Id);
    m_pTable->AddParam("Contract_Id", GetContracts()->Contract_Id);
    m_pTable->AddSortColumn(GetContracts()->Contract_Id);
}

void DBTContracts::OnPrepareQuery() {
    m_pTable->SetParamValue("Contract_Id", GetContracts()->Contract_Id);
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
