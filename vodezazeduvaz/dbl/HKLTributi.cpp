/*
 * Offers tributes for selection by their code. The record, the query definition and the query
 * values are tied together by the TTributi class: its Tribute field is searched, shown first in
 * the combo and returned as the result.
 */
#include "vodezazeduvaz/dbl/HKLTributi.h"

#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(HKLTributi, HotKeyLink)

HKLTributi::HKLTributi()
    : HotKeyLink(RUNTIME_CLASS(TTributi), "Calicore.VodezAzeduvaz.Documents.Tributi") {}

TTributi* HKLTributi::GetRecord() const {
    return RecordAs<TTributi>("HKLTributi::GetRecord");
}

std::string HKLTributi::FormatComboItem(SqlRecord* record) {
    auto* rec = dynamic_cast<TTributi*>(record);
    if (!rec) return {};
    // A tribute formatted as A with description B reads "A B".
    return rec->Tribute.FormatData() + " " + rec->Description.FormatData();
}

DataObj* HKLTributi::GetDataObj() const {
    TTributi* rec = GetRecord();
    // Without a record there is no field to point at, so the result is null.
    return rec ? &rec->Tribute : nullptr;
}

void HKLTributi::OnDefineQuery(SelectionType selectionType) {
    TTributi* rec = GetRecord();
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Tribute, rec->Description, selectionType, ComboQuery::BY_CODE);
}

void HKLTributi::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::BY_CODE, "HKLTributi::OnPrepareQuery");
}

}  // namespace cratestables
