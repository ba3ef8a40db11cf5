#include "rizezudu/documents/DBTContracts.h"

#include <initializer_list>

#include "rizezudu/documents/DContratti.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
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
// given again in a later year finds the latest contract. A contract named by its number
// alone, to be browsed, is found the same way.
void DBTContracts::OnPrepareQuery() {
    TContracts* contract = GetContracts();
    if (GetDocument()->GetFormMode() != CAbstractFormDoc::NEW && contract->Contract_Id.IsEmpty() &&
        !contract->ContractNo.IsEmpty())
        contract->Contract_Id = IdOfNumber(*contract);
    m_pTable->SetParamValue("Contract_Id", contract->Contract_Id);
}

// A contract is looked for by its number, and its date when the number was given again.
void DBTContracts::OnEnableControlsForFind() {
    TContracts* contract = GetContracts();
    for (DataObj* column :
         std::initializer_list<DataObj*>{&contract->ContractNo, &contract->ContractDate}) {
        column->SetReadOnly(false);
        column->SetFindable();
    }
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
    TContracts* contract = GetContracts();
    if (contract->Contract_Id.IsEmpty()) {
        SetError(_TB("Il contratto non ha un identificativo"), &contract->Contract_Id);
        return false;
    }
    // A delivery note has at most one contract: the hooks and the report find it by the note.
    const std::string other = OtherContractOfNote(*contract);
    if (other.empty()) return true;
    SetError(cwsprintf(_TB("Il DDT %s ha già il contratto %s").c_str(),
                       contract->DocNo.GetString().c_str(), other.c_str()),
             &contract->DocNo);
    return false;
}

std::string DBTContracts::OtherContractOfNote(const TContracts& contract) const {
    if (contract.Doc_Id.IsEmpty()) return {};
    TContracts found;
    SqlTable table(&found, GetDocument()->GetReadOnlySqlSession());
    table.Open();
    table.Select(found.ContractNo);
    table.AddFilterKey(found.Doc_Id, "Doc_Id", contract.Doc_Id);
    table.AddFilterKey(found.Contract_Id, "Contract_Id", contract.Contract_Id, "<>");
    table.SetMaxRows(1);
    table.Query();
    return table.IsEOF() ? std::string() : found.ContractNo.GetString();
}

}  // namespace lendforms
