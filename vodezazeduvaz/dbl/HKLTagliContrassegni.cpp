/*
 * Reads a strip-cut code list for the hotlink: a code query over TTagliContrassegni is defined,
 * then given its values, and the code of the current record is handed back as the selected value.
 * OnDefineQuery and OnPrepareQuery work as a pair and must pass the same ComboQuery choice.
 */
#include "vodezazeduvaz/dbl/HKLTagliContrassegni.h"

#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(HKLTagliContrassegni, HotKeyLink)

HKLTagliContrassegni::HKLTagliContrassegni()
    : HotKeyLink(RUNTIME_CLASS(TTagliContrassegni),
                 "Calicore.VodezAzeduvaz.Documents.TagliContrassegni") {}

TTagliContrassegni* HKLTagliContrassegni::GetRecord() const {
    return RecordAs<TTagliContrassegni>("HKLTagliContrassegni::GetRecord");
}

std::string HKLTagliContrassegni::FormatComboItem(SqlRecord* record) {
    // A null record, or one of another class, gives an empty text instead of a failed cast.
    auto* rec = dynamic_cast<TTagliContrassegni*>(record);
    if (!rec) return {};
    return rec->CutCode.FormatData() + " " + rec->Description.FormatData();
}

DataObj* HKLTagliContrassegni::GetDataObj() const {
    // The pointer leads into the hotlink's own record, so it lives no longer than that record.
    TTagliContrassegni* rec = GetRecord();
    return rec ? &rec->CutCode : nullptr;
}

void HKLTagliContrassegni::OnDefineQuery(SelectionType selectionType) {
    TTagliContrassegni* rec = GetRecord();
    m_pTable->SelectAll();
    DefineCodeQuery(rec->CutCode, rec->Description, selectionType, ComboQuery::BY_CODE);
}

void HKLTagliContrassegni::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::BY_CODE,
                     "HKLTagliContrassegni::OnPrepareQuery");
}

}  // namespace cratestables
