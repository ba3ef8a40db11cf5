#include "vodezazeduvaz/dbl/HKLTagliContrassegni.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/CodeTableQuery.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(HKLTagliContrassegni, HotKeyLink)

HKLTagliContrassegni::HKLTagliContrassegni()
    : HotKeyLink(RUNTIME_CLASS(TTagliContrassegni),
                 "Calicore.VodezAzeduvaz.Documents.TagliContrassegni") {}

TTagliContrassegni* HKLTagliContrassegni::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TTagliContrassegni)),
              "HKLTagliContrassegni::GetRecord");
    return dynamic_cast<TTagliContrassegni*>(m_pRecord.get());
}

std::string HKLTagliContrassegni::FormatComboItem(SqlRecord* record) {
    auto* rec = dynamic_cast<TTagliContrassegni*>(record);
    if (!rec) return {};
    return rec->CutCode.FormatData() + " " + rec->Description.FormatData();
}

DataObj* HKLTagliContrassegni::GetDataObj() const {
    TTagliContrassegni* rec = GetRecord();
    return rec ? &rec->CutCode : nullptr;
}

void HKLTagliContrassegni::OnDefineQuery(SelectionType selectionType) {
    TTagliContrassegni* rec = GetRecord();
    DefineCodeTableQuery(*m_pTable, rec->CutCode, rec->Description, selectionType);
}

void HKLTagliContrassegni::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeTableQuery(*m_pTable, pDataObj, selectionType,
                          "HKLTagliContrassegni::OnPrepareQuery");
}

}  // namespace cratestables
