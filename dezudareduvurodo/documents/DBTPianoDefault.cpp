/*
 * Holds the parameters document to the single row of key 1. The query is defined with the
 * parameter P1, which is then given kKey, and a new row takes the same constant as its key, so
 * reading and saving meet on one row.
 */
#include "dezudareduvurodo/documents/DBTPianoDefault.h"

#include "tboledb/SqlTable.h"

namespace tradeforms {

using tradetables::TPianoDefault;

IMPLEMENT_DYNAMIC(DBTPianoDefault, DBTMaster)

DBTPianoDefault::DBTPianoDefault(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TPianoDefault), document, "DezudAreduvurodoDefault") {}

TPianoDefault* DBTPianoDefault::GetPianoDefault() const {
    return dynamic_cast<TPianoDefault*>(GetRecord());
}

void DBTPianoDefault::OnDefineQuery() {
    TPianoDefault* row = GetPianoDefault();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(row->Default_Id, "P1");
    m_pTable->AddSortColumn(row->Default_Id);
}

void DBTPianoDefault::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", DataInt(kKey));
}

void DBTPianoDefault::OnPreparePrimaryKey() {
    GetPianoDefault()->Default_Id = kKey;
}

bool DBTPianoDefault::OnCheckPrimaryKey() {
    return !GetPianoDefault()->Default_Id.IsEmpty();
}

// The key is locked during an edit, since another value would lose the row.
void DBTPianoDefault::OnDisableControlsForEdit() {
    GetPianoDefault()->Default_Id.SetReadOnly();
}

}  // namespace tradeforms
