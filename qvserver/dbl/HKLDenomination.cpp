/*
 * Looks up denominations by code, with the description alongside. The query is built in two steps
 * that must agree: OnDefineQuery selects the columns and names code and description, then
 * OnPrepareQuery supplies the value sought. Both pass the same selection type and NO_CONDITION to
 * the inherited helpers.
 */
#include "qvserver/dbl/HKLDenomination.h"

#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLDenomination, HotKeyLink)

HKLDenomination::HKLDenomination()
    : HotKeyLink(RUNTIME_CLASS(TDenomination), "Calicore.QVServer.Documents.Denomination") {}

TDenomination* HKLDenomination::GetRecord() const {
    return RecordAs<TDenomination>("HKLDenomination::GetRecord");
}

DataObj* HKLDenomination::GetDataObj() const {
    TDenomination* rec = GetRecord();
    return rec ? &rec->Denomination : nullptr;
}

// A record of another type, or null, fails the cast and gives an empty text instead of a code and
// description split by one space.
std::string HKLDenomination::FormatComboItem(SqlRecord* record) {
    auto* rec = dynamic_cast<TDenomination*>(record);
    if (!rec) return {};
    return rec->Denomination.FormatData() + " " + rec->Description.FormatData();
}

void HKLDenomination::OnDefineQuery(SelectionType selectionType) {
    TDenomination* rec = GetRecord();
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Denomination, rec->Description, selectionType, ComboQuery::NO_CONDITION);
}

void HKLDenomination::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::NO_CONDITION,
                     "HKLDenomination::OnPrepareQuery");
}

}  // namespace hubtables
