/*
 * Looks up wine codes with their descriptions. OnDefineQuery selects the columns and sets up the
 * search on WineCode; OnPrepareQuery then gives it the value typed or sought. The same selection
 * type and NO_CONDITION must reach both.
 */
#include "qvserver/dbl/HKLWineCodes.h"

#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLWineCodes, HotKeyLink)

HKLWineCodes::HKLWineCodes()
    : HotKeyLink(RUNTIME_CLASS(TWineCodes), "Calicore.QVServer.Documents.WineCodes") {}

TWineCodes* HKLWineCodes::GetRecord() const {
    return RecordAs<TWineCodes>("HKLWineCodes::GetRecord");
}

DataObj* HKLWineCodes::GetDataObj() const {
    TWineCodes* rec = GetRecord();
    return rec ? &rec->WineCode : nullptr;
}

std::string HKLWineCodes::FormatComboItem(SqlRecord* record) {
    auto* rec = dynamic_cast<TWineCodes*>(record);
    // Null or a record of another type gives an empty text; otherwise code "A1" with description
    // "Red" reads "A1 Red".
    if (!rec) return {};
    return rec->WineCode.FormatData() + " " + rec->Description.FormatData();
}

void HKLWineCodes::OnDefineQuery(SelectionType selectionType) {
    TWineCodes* rec = GetRecord();
    m_pTable->SelectAll();
    DefineCodeQuery(rec->WineCode, rec->Description, selectionType, ComboQuery::NO_CONDITION);
}

void HKLWineCodes::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::NO_CONDITION,
                     "HKLWineCodes::OnPrepareQuery");
}

}  // namespace hubtables
