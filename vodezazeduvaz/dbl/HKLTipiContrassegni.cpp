/*
 * Looks up strip types by code for the hotlink. The query is defined over the code and description
 * of a TTipiContrassegni record, its values are set in a second step, and the code field of that
 * record is what the hotlink yields.
 */
#include "vodezazeduvaz/dbl/HKLTipiContrassegni.h"

#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(HKLTipiContrassegni, HotKeyLink)

HKLTipiContrassegni::HKLTipiContrassegni()
    : HotKeyLink(RUNTIME_CLASS(TTipiContrassegni),
                 "Calicore.VodezAzeduvaz.Documents.TipiContrassegni") {}

TTipiContrassegni* HKLTipiContrassegni::GetRecord() const {
    return RecordAs<TTipiContrassegni>("HKLTipiContrassegni::GetRecord");
}

std::string HKLTipiContrassegni::FormatComboItem(SqlRecord* record) {
    // The cast yields null for a null record or a foreign class, and the combo line is then empty.
    auto* rec = dynamic_cast<TTipiContrassegni*>(record);
    if (!rec) return {};
    return rec->TypeCode.FormatData() + " " + rec->Description.FormatData();
}

DataObj* HKLTipiContrassegni::GetDataObj() const {
    TTipiContrassegni* rec = GetRecord();
    return rec ? &rec->TypeCode : nullptr;
}

void HKLTipiContrassegni::OnDefineQuery(SelectionType selectionType) {
    TTipiContrassegni* rec = GetRecord();
    m_pTable->SelectAll();
    // BY_CODE has to match the choice in OnPrepareQuery, which fills the query shaped here.
    DefineCodeQuery(rec->TypeCode, rec->Description, selectionType, ComboQuery::BY_CODE);
}

void HKLTipiContrassegni::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::BY_CODE,
                     "HKLTipiContrassegni::OnPrepareQuery");
}

}  // namespace cratestables
