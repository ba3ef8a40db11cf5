/*
 * Ties the parameters form to one fixed row: the query looks for kKey and a save writes the same
 * kKey, so what is stored is found again at the next load.
 */
#include "rizezudu/documents/DBTFreeLoanDefault.h"

#include "tboledb/SqlTable.h"

namespace lendforms {

using lendtables::TFreeLoanDefault;

IMPLEMENT_DYNAMIC(DBTFreeLoanDefault, DBTMaster)

DBTFreeLoanDefault::DBTFreeLoanDefault(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TFreeLoanDefault), document, "RizezuduDefault") {}

TFreeLoanDefault* DBTFreeLoanDefault::GetFreeLoanDefault() const {
    return dynamic_cast<TFreeLoanDefault*>(GetRecord());
}

void DBTFreeLoanDefault::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetFreeLoanDefault()->Document_Id, "Document_Id");
}

void DBTFreeLoanDefault::OnPrepareQuery() {
    m_pTable->SetParamValue("Document_Id", DataStr(kKey));
}

void DBTFreeLoanDefault::OnPreparePrimaryKey() {
    // Set whatever the record held before, so a save cannot create a second row under another key.
    GetFreeLoanDefault()->Document_Id = kKey;
}

bool DBTFreeLoanDefault::OnCheckPrimaryKey() {
    return !GetFreeLoanDefault()->Document_Id.IsEmpty();
}

void DBTFreeLoanDefault::OnDisableControlsForEdit() {
    // A changed key would put the row out of reach of OnPrepareQuery.
    GetFreeLoanDefault()->Document_Id.SetReadOnly();
}

}  // namespace lendforms
