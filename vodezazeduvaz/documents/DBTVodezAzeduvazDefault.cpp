/*
 * Reads and writes the single row of purchase parameters. The key does not come from the user: the
 * query and the new row both take it from DVodezAzeduvazDefault::kDefaultId. The locking of
 * columns is left to the document, whose ApplyRules runs on entering edit or add mode.
 */
#include "vodezazeduvaz/documents/DBTVodezAzeduvazDefault.h"

#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/documents/DVodezAzeduvazDefault.h"

namespace cratesforms {

using cratestables::TVodezAzeduvazDefault;

IMPLEMENT_DYNAMIC(DBTVodezAzeduvazDefault, DBTMaster)

DBTVodezAzeduvazDefault::DBTVodezAzeduvazDefault(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TVodezAzeduvazDefault), document, "VodezAzeduvazDefault") {}

TVodezAzeduvazDefault* DBTVodezAzeduvazDefault::GetVodezAzeduvazDefault() const {
    return RecordAs<TVodezAzeduvazDefault>("DBTVodezAzeduvazDefault::GetVodezAzeduvazDefault");
}

void DBTVodezAzeduvazDefault::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetVodezAzeduvazDefault()->Default_Id, "P1");
}

// The parameter is the constant and not the record's own key, so the row is found even while the
// record is still blank.
void DBTVodezAzeduvazDefault::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", DataLng(DVodezAzeduvazDefault::kDefaultId));
}

bool DBTVodezAzeduvazDefault::OnCheckPrimaryKey() {
    return !GetVodezAzeduvazDefault()->Default_Id.IsEmpty();
}

// Must give the same key that OnPrepareQuery searches for, or a saved row would not be found
// again.
void DBTVodezAzeduvazDefault::OnPreparePrimaryKey() {
    GetVodezAzeduvazDefault()->Default_Id = DVodezAzeduvazDefault::kDefaultId;
}

// The row's locks follow its flags whenever it is open to changes: the framework opens every
// column again at each change of mode.
void DBTVodezAzeduvazDefault::OnDisableControlsForEdit() {
    if (auto* document = dynamic_cast<DVodezAzeduvazDefault*>(GetDocument()))
        document->ApplyRules();
}

void DBTVodezAzeduvazDefault::OnDisableControlsForAddNew() {
    if (auto* document = dynamic_cast<DVodezAzeduvazDefault*>(GetDocument()))
        document->ApplyRules();
}

}  // namespace cratesforms
