#include "qvserver/dbl/HKLInternalSSCC.h"

#include "qvserver/dbl/SSCCSelection.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLInternalSSCC, HotKeyLink)

HKLInternalSSCC::HKLInternalSSCC()
    : HotKeyLink(RUNTIME_CLASS(TInternalSSCC), "Calicore.Logistica.Documents.InternalSSCC") {}

TInternalSSCC* HKLInternalSSCC::GetRecord() const {
    if (!TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TInternalSSCC)), "HKLInternalSSCC::GetRecord"))
        return nullptr;
    return dynamic_cast<TInternalSSCC*>(m_pRecord.get());
}

DataObj* HKLInternalSSCC::GetDataObj() const {
    return &GetRecord()->InternalSSCC;
}

void HKLInternalSSCC::OnDefineQuery(SelectionType selectionType) {
    TInternalSSCC* rec = GetRecord();
    m_pTable->SelectAll();
    if (sscc::IsCodeSearch(selectionType)) {
        m_pTable->AddSortColumn(rec->CreationDate);
        if (selectionType == DIRECT_ACCESS)
            m_pTable->AddFilterColumn(rec->InternalSSCC, "");
        else
            m_pTable->AddFilterLike(rec->InternalSSCC);
        m_pTable->AddParam("P1", rec->InternalSSCC);
        if (m_AllDelivered) {
            m_pTable->AddFilterColumn(rec->Customer, "");
            m_pTable->AddParam("P2", rec->Customer);
        }
    }
    sscc::AddDateSelection(*m_pTable, rec->ClosedDate, m_SelectionClosedType, "P3");
    sscc::AddDateSelection(*m_pTable, rec->OpenDate, m_SelectionOpenType, "P4");
}

void HKLInternalSSCC::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLInternalSSCC::OnPrepareQuery");
    if (sscc::IsCodeSearch(selectionType)) {
        if (selectionType == DIRECT_ACCESS)
            m_pTable->SetParamValue("P1", *pDataObj);
        else
            m_pTable->SetParamLike("P1", *pDataObj);
        if (m_AllDelivered) m_pTable->SetParamValue("P2", m_Customer);
    }
    sscc::BindDateSelection(*m_pTable, m_SelectionClosedType, "P3");
    sscc::BindDateSelection(*m_pTable, m_SelectionOpenType, "P4");
}

std::string HKLInternalSSCC::FormatComboItem(SqlRecord* record) {
    const auto* label = dynamic_cast<TInternalSSCC*>(record);
    if (!TB_ASSERT(label, "HKLInternalSSCC::FormatComboItem")) return {};
    return "SSCC: " + label->InternalSSCC.FormatData() +
           " data: " + label->CreationDate.FormatData();
}

}  // namespace hubtables
