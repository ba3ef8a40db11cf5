/*
 * Reads and writes the parameters row under one fixed key. The query looks for kKey and a new row
 * is given the same kKey, so what is saved is what the next load finds.
 */
#include "vuvaradezovovuzoviv/documents/DBTVuvaradEzovovuzovivDefault.h"

#include "tbgeneric/DataInt.h"
#include "tboledb/SqlTable.h"

namespace pactforms {

using pacttables::TVuvaradEzovovuzovivDefault;

IMPLEMENT_DYNAMIC(DBTVuvaradEzovovuzovivDefault, DBTMaster)

DBTVuvaradEzovovuzovivDefault::DBTVuvaradEzovovuzovivDefault(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TVuvaradEzovovuzovivDefault), document,
                "VuvaradEzovovuzovivDefault") {}

TVuvaradEzovovuzovivDefault* DBTVuvaradEzovovuzovivDefault::GetDefault() const {
    return RecordAs<TVuvaradEzovovuzovivDefault>("DBTVuvaradEzovovuzovivDefault::GetDefault");
}

void DBTVuvaradEzovovuzovivDefault::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetDefault()->Document_Id, "P1");
    m_pTable->AddSortColumn(GetDefault()->Document_Id);
}

void DBTVuvaradEzovovuzovivDefault::OnPrepareQuery() {
    // The constant is passed instead of the record's own Document_Id, so the search does not
    // depend on what the record holds at that moment.
    m_pTable->SetParamValue("P1", DataInt(kKey));
}

void DBTVuvaradEzovovuzovivDefault::OnPreparePrimaryKey() {
    GetDefault()->Document_Id = kKey;
}

bool DBTVuvaradEzovovuzovivDefault::OnCheckPrimaryKey() {
    return !GetDefault()->Document_Id.IsEmpty();
}

void DBTVuvaradEzovovuzovivDefault::OnDisableControlsForEdit() {
    GetDefault()->Document_Id.SetReadOnly();
}

}  // namespace pactforms
