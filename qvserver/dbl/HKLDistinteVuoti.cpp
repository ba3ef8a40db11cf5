#include "qvserver/dbl/HKLDistinteVuoti.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLDistinteVuoti, HotKeyLink)

HKLDistinteVuoti::HKLDistinteVuoti()
    : HotKeyLink(RUNTIME_CLASS(TDistinteVuoti), "Calicore.QVServer.Documents.AnagraficaDistinta") {}

TDistinteVuoti* HKLDistinteVuoti::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TDistinteVuoti)), "HKLDistinteVuoti::GetRecord");
    return dynamic_cast<TDistinteVuoti*>(m_pRecord.get());
}

DataObj* HKLDistinteVuoti::GetDataObj() const {
    TDistinteVuoti* rec = GetRecord();
    return rec ? &rec->EmptyBOM : nullptr;
}

void HKLDistinteVuoti::OnDefineQuery(SelectionType selectionType) {
    TDistinteVuoti* rec = GetRecord();
    m_pTable->SelectAll();
    switch (selectionType) {
        case DIRECT_ACCESS:
            m_pTable->AddSortColumn(rec->EmptyBOM);
            m_pTable->AddFilterColumn(rec->EmptyBOM);
            m_pTable->AddParam("P2", rec->EmptyBOM);
            break;
        case UPPER_BUTTON:
            m_pTable->AddSortColumn(rec->EmptyBOM);
            m_pTable->SetFilter(
                cwsprintf("%s LIKE ?", m_pTable->GetColumnName(rec->EmptyBOM).c_str()));
            m_pTable->AddParam("P2", rec->EmptyBOM);
            break;
        case LOWER_BUTTON:
            m_pTable->AddSortColumn(rec->Description);
            m_pTable->SetFilter(
                cwsprintf("%s LIKE ?", m_pTable->GetColumnName(rec->Description).c_str()));
            m_pTable->AddParam("P2", rec->Description);
            break;
        default:
            break;
    }
}

void HKLDistinteVuoti::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLDistinteVuoti::OnPrepareQuery");
    if (selectionType == DIRECT_ACCESS)
        m_pTable->SetParamValue("P2", *pDataObj);
    else if (selectionType == UPPER_BUTTON || selectionType == LOWER_BUTTON)
        m_pTable->SetParamLike("P2", *pDataObj);
}

}  // namespace hubtables
