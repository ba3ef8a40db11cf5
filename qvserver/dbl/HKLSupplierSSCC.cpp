#include "qvserver/dbl/HKLSupplierSSCC.h"

#include "qvserver/dbl/SSCCSelection.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLSupplierSSCC, HotKeyLink)

HKLSupplierSSCC::HKLSupplierSSCC()
    : HotKeyLink(RUNTIME_CLASS(TSupplierSSCC),
                 "Calicore.LogisticaAcquisti.Documents.SupplierSSCC") {}

TSupplierSSCC* HKLSupplierSSCC::GetRecord() const {
    if (!TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TSupplierSSCC)), "HKLSupplierSSCC::GetRecord"))
        return nullptr;
    return dynamic_cast<TSupplierSSCC*>(m_pRecord.get());
}

DataObj* HKLSupplierSSCC::GetDataObj() const {
    return &GetRecord()->SuppSSCC;
}

void HKLSupplierSSCC::OnDefineQuery(SelectionType selectionType) {
    TSupplierSSCC* rec = GetRecord();
    m_pTable->SelectAll();
    if (sscc::IsCodeSearch(selectionType)) {
        m_pTable->AddSortColumn(rec->CreationDate);
        if (selectionType == DIRECT_ACCESS)
            m_pTable->AddFilterColumn(rec->SuppSSCC, "");
        else
            m_pTable->AddFilterLike(rec->SuppSSCC);
        m_pTable->AddParam("P1", rec->SuppSSCC);
        if (m_AllDelivered) {
            m_pTable->AddFilterColumn(rec->Customer, "");
            m_pTable->AddParam("P2", rec->Customer);
        }
        if (!m_Supplier.IsEmpty()) {
            m_pTable->AddFilterColumn(rec->Supplier, "");
            m_pTable->AddParam("P3", rec->Supplier);
        }
    }
    sscc::AddDateSelection(*m_pTable, rec->ClosedDate, m_SelectionClosedType, "P4");
    sscc::AddDateSelection(*m_pTable, rec->OpenDate, m_SelectionOpenType, "P5");
}

void HKLSupplierSSCC::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLSupplierSSCC::OnPrepareQuery");
    if (sscc::IsCodeSearch(selectionType)) {
        if (selectionType == DIRECT_ACCESS)
            m_pTable->SetParamValue("P1", *pDataObj);
        else
            m_pTable->SetParamLike("P1", *pDataObj);
        if (m_AllDelivered) m_pTable->SetParamValue("P2", m_Customer);
        if (!m_Supplier.IsEmpty()) m_pTable->SetParamValue("P3", m_Supplier);
    }
    sscc::BindDateSelection(*m_pTable, m_SelectionClosedType, "P4");
    sscc::BindDateSelection(*m_pTable, m_SelectionOpenType, "P5");
}

std::string HKLSupplierSSCC::FormatComboItem(SqlRecord* record) {
    const auto* label = dynamic_cast<TSupplierSSCC*>(record);
    if (!TB_ASSERT(label, "HKLSupplierSSCC::FormatComboItem")) return {};
    return "SSCC: " + label->SuppSSCC.FormatData() + " data: " + label->CreationDate.FormatData();
}

}  // namespace hubtables
