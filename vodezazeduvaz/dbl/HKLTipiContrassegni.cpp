#include "vodezazeduvaz/dbl/HKLTipiContrassegni.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/CodeTableQuery.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(HKLTipiContrassegni, HotKeyLink)

HKLTipiContrassegni::HKLTipiContrassegni()
    : HotKeyLink(RUNTIME_CLASS(TTipiContrassegni),
                 "Calicore.VodezAzeduvaz.Documents.TipiContrassegni") {}

TTipiContrassegni* HKLTipiContrassegni::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TTipiContrassegni)),
              "HKLTipiContrassegni::GetRecord");
    return dynamic_cast<TTipiContrassegni*>(m_pRecord.get());
}

std::string HKLTipiContrassegni::FormatComboItem(SqlRecord* record) {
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
    DefineCodeTableQuery(*m_pTable, rec->TypeCode, rec->Description, selectionType);
}

void HKLTipiContrassegni::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeTableQuery(*m_pTable, pDataObj, selectionType,
                          "HKLTipiContrassegni::OnPrepareQuery");
}

}  // namespace cratestables
