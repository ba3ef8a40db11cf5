/*
 * Looks up verbal documents by code, leaving the query itself to the helpers inherited from
 * HotKeyLink. OnDefineQuery selects the columns and describes the search, and OnPrepareQuery
 * supplies the value searched for.
 */
#include "vodezazeduvaz/dbl/HKLDocumentiVerbali.h"

#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(HKLDocumentiVerbali, HotKeyLink)

HKLDocumentiVerbali::HKLDocumentiVerbali()
    : HotKeyLink(RUNTIME_CLASS(TDocumentiVerbali),
                 "Calicore.VodezAzeduvaz.Documents.DocumentiVerbali") {}

TDocumentiVerbali* HKLDocumentiVerbali::GetRecord() const {
    return RecordAs<TDocumentiVerbali>("HKLDocumentiVerbali::GetRecord");
}

std::string HKLDocumentiVerbali::FormatComboItem(SqlRecord* record) {
    auto* rec = dynamic_cast<TDocumentiVerbali*>(record);
    if (!rec) return {};
    // The list shows code and description, while GetDataObj hands back the code alone.
    return rec->Doc.FormatData() + " " + rec->Description.FormatData();
}

DataObj* HKLDocumentiVerbali::GetDataObj() const {
    TDocumentiVerbali* rec = GetRecord();
    return rec ? &rec->Doc : nullptr;
}

void HKLDocumentiVerbali::OnDefineQuery(SelectionType selectionType) {
    TDocumentiVerbali* rec = GetRecord();
    m_pTable->SelectAll();
    // The combo mode here must match the one in OnPrepareQuery, or the value would be prepared for
    // a different search than the one defined.
    DefineCodeQuery(rec->Doc, rec->Description, selectionType, ComboQuery::BY_CODE);
}

void HKLDocumentiVerbali::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::BY_CODE,
                     "HKLDocumentiVerbali::OnPrepareQuery");
}

}  // namespace cratestables
