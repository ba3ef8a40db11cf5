#include "rizezudu/documents/DBTBranchPlants.h"

#include "tbgeneric/SourceStrings.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

using lendtables::TBranchPlants;

IMPLEMENT_DYNAMIC(DBTBranchPlants, DBTMaster)

DBTBranchPlants::DBTBranchPlants(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TBranchPlants), document, "ImpiantiSede") {}

TBranchPlants* DBTBranchPlants::GetBranchPlants() const {
    return dynamic_cast<TBranchPlants*>(GetRecord());
}

void DBTBranchPlants::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(GetBranchPlants()->CustomerBranch);
    m_pTable->AddParam("CustomerBranch", GetBranchPlants()->CustomerBranch);
}

// A search finds the branch by the customer and branch the user typed.
void DBTBranchPlants::OnPrepareQuery() {
    if (GetDocument()->GetFormMode() == CAbstractFormDoc::FIND) OnPreparePrimaryKey();
    m_pTable->SetParamValue("CustomerBranch", GetBranchPlants()->CustomerBranch);
}

void DBTBranchPlants::OnPreparePrimaryKey() {
    TBranchPlants* header = GetBranchPlants();
    header->CustomerBranch = header->Customer.GetString() + header->Branch.GetString();
}

bool DBTBranchPlants::OnCheckPrimaryKey() {
    TBranchPlants* header = GetBranchPlants();
    if (!header->CustomerBranch.IsEmpty()) return true;
    SetError(_TB("Cliente e sede sono obbligatori"), &header->Customer);
    return false;
}

void DBTBranchPlants::OnDisableControlsForEdit() {
    GetBranchPlants()->Customer.SetReadOnly();
    GetBranchPlants()->Branch.SetReadOnly();
}

}  // namespace lendforms
