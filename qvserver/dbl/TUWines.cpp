#include "qvserver/dbl/TUWines.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TUWines, TableUpdater)

TUWines::TUWines(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TWines), document, messages) {}

TableReader::FindResult TUWines::FindRecord(const DataStr& item) {
    m_Item = item;
    return TableUpdater::FindRecord(false);
}

TWines* TUWines::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TWines)), "TUWines::GetRecord");
    return dynamic_cast<TWines*>(m_pRecord.get());
}

void TUWines::OnDefineQuery() {
    TWines* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->Item);
    m_pTable->AddParam("P1", rec->Item);
}

void TUWines::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
}

}  // namespace hubtables
