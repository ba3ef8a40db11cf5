/*
 * Keeps the parameters master on one fixed row. The query is defined with a parameter on the key,
 * which is then filled with the document's constant id, and a new row gets that same id. The two
 * control hooks hand over to the document, which owns the edit state and the option rules.
 */
#include "qvserver/documents/DBTCalicoreDefault.h"

#include "qvserver/documents/DCalicoreDefault.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubforms {

using hubtables::TCalicoreDefault;

IMPLEMENT_DYNAMIC(DBTCalicoreDefault, DBTMaster)

DBTCalicoreDefault::DBTCalicoreDefault(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TCalicoreDefault), document, "CalicoreDefault") {}

TCalicoreDefault* DBTCalicoreDefault::GetCalicoreDefault() const {
    return RecordAs<TCalicoreDefault>("DBTCalicoreDefault::GetCalicoreDefault");
}

void DBTCalicoreDefault::OnDefineQuery() {
    TCalicoreDefault* record = GetCalicoreDefault();
    m_pTable->SelectAll();
    // P1 is only declared here; OnPrepareQuery gives it its value, so the name must match in both.
    m_pTable->AddFilterParam(record->Default_Id, "P1", "");
}

void DBTCalicoreDefault::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", DataLng(DCalicoreDefault::kDefaultId));
}

void DBTCalicoreDefault::OnPreparePrimaryKey() {
    // The user never types this key: it is the same constant the query filters by, so a saved row
    // is found again.
    GetCalicoreDefault()->Default_Id = DCalicoreDefault::kDefaultId;
}

bool DBTCalicoreDefault::OnCheckPrimaryKey() {
    return !GetCalicoreDefault()->Default_Id.IsEmpty();
}

void DBTCalicoreDefault::OnDisableControlsAlways() {
    auto* document = dynamic_cast<DCalicoreDefault*>(GetDocument());
    if (document) document->OnFormModeChanged();
}

// The deposit options that deposits off forces stay locked for the whole edit.
void DBTCalicoreDefault::OnDisableControlsForEdit() {
    auto* document = dynamic_cast<DCalicoreDefault*>(GetDocument());
    if (document) document->OnEnterEditMode();
}

}  // namespace hubforms
