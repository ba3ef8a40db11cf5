/*
 * Ties the parameters form to a single row. The same constant key serves the query and the key
 * written before a save, so the row stored is the one the next query looks for. Changes of form
 * mode are passed on to the document.
 */
#include "qvteleaccise/documents/DBTTeleAcciseDefault.h"

#include "qvteleaccise/documents/DTeleAcciseDefault.h"
#include "tboledb/SqlTable.h"

namespace exciseforms {

using excisetables::TTeleAcciseDefault;

IMPLEMENT_DYNAMIC(DBTTeleAcciseDefault, DBTMaster)

DBTTeleAcciseDefault::DBTTeleAcciseDefault(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TTeleAcciseDefault), document, "TeleAcciseDefault") {}

TTeleAcciseDefault* DBTTeleAcciseDefault::GetTeleAcciseDefault() const {
    return RecordAs<TTeleAcciseDefault>("DBTTeleAcciseDefault::GetTeleAcciseDefault");
}

void DBTTeleAcciseDefault::OnDefineQuery() {
    TTeleAcciseDefault* record = GetTeleAcciseDefault();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(record->Default_Id, "P1");
    m_pTable->AddSortColumn(record->Default_Id);
}

void DBTTeleAcciseDefault::OnPrepareQuery() {
    // The value comes from the constant and not from the record, so the query does not depend on
    // what the record holds.
    m_pTable->SetParamValue("P1", DataStr(DTeleAcciseDefault::kDefaultId));
}

void DBTTeleAcciseDefault::OnPreparePrimaryKey() {
    GetTeleAcciseDefault()->Default_Id = DTeleAcciseDefault::kDefaultId;
}

// Every change of form mode: the folder button follows it.
void DBTTeleAcciseDefault::OnDisableControlsAlways() {
    // A document of another class simply gets no notice.
    if (auto* document = dynamic_cast<DTeleAcciseDefault*>(GetDocument()))
        document->OnFormModeChanged();
}

}  // namespace exciseforms
