#include "qvserver/dbl/HKLSupplierSSCCDetail.h"

#include "qvserver/dbl/SSCCSelection.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLSupplierSSCCDetail, HotKeyLink)

HKLSupplierSSCCDetail::HKLSupplierSSCCDetail()
    : HotKeyLink(RUNTIME_CLASS(TSupplierSSCCDetail),
                 "Calicore.LogisticaAcquisti.Documents.SupplierSSCC"),
      m_pLabel(std::make_unique<TSupplierSSCC>()) {}

HKLSupplierSSCCDetail::~HKLSupplierSSCCDetail() = default;

TSupplierSSCCDetail* HKLSupplierSSCCDetail::GetRecord() const {
    if (!TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TSupplierSSCCDetail)),
                   "HKLSupplierSSCCDetail::GetRecord"))
        return nullptr;
    return dynamic_cast<TSupplierSSCCDetail*>(m_pRecord.get());
}

DataObj* HKLSupplierSSCCDetail::GetDataObj() const {
    return &GetRecord()->SuppSSCC;
}

void HKLSupplierSSCCDetail::OnDefineQuery(SelectionType selectionType) {
    TSupplierSSCCDetail* rec = GetRecord();
    TSupplierSSCC& label = *m_pLabel;
    m_pTable->AddJoin(&label);
    m_pTable->SelectAll();
    m_pTable->SetFilter(m_pTable->GetColumnName(rec->SuppSSCC) + " = " +
                        m_pTable->GetColumnName(label.SuppSSCC));
    if (sscc::IsCodeSearch(selectionType)) {
        m_pTable->AddSortColumn(label.CreationDate);
        if (selectionType == DIRECT_ACCESS)
            m_pTable->AddFilterColumn(rec->SuppSSCC, "");
        else
            m_pTable->AddFilterLike(rec->SuppSSCC);
        m_pTable->AddParam("P1", rec->SuppSSCC);
        m_pTable->AddFilterColumn(rec->Item, "");
        m_pTable->AddParam("P2", rec->Item);
        if (!m_Lot.IsEmpty()) {
            m_pTable->AddFilterColumn(rec->Lot, "");
            m_pTable->AddParam("P3", rec->Lot);
        }
        if (!m_Supplier.IsEmpty()) {
            m_pTable->AddFilterColumn(label.Supplier, "");
            m_pTable->AddParam("P4", label.Supplier);
        }
    }
    sscc::AddDateSelection(*m_pTable, label.ClosedDate, m_SelectionClosedType, "P5");
    sscc::AddDateSelection(*m_pTable, rec->OpenDate, m_SelectionOpenType, "P6");
    m_pTable->AddFilterColumn(rec->Closed, "");
    m_pTable->AddParam("P7", rec->Closed);
}

void HKLSupplierSSCCDetail::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLSupplierSSCCDetail::OnPrepareQuery");
    if (sscc::IsCodeSearch(selectionType)) {
        if (selectionType == DIRECT_ACCESS)
            m_pTable->SetParamValue("P1", *pDataObj);
        else
            m_pTable->SetParamLike("P1", *pDataObj);
        m_pTable->SetParamValue("P2", m_Item);
        if (!m_Lot.IsEmpty()) m_pTable->SetParamValue("P3", m_Lot);
        if (!m_Supplier.IsEmpty()) m_pTable->SetParamValue("P4", m_Supplier);
    }
    sscc::BindDateSelection(*m_pTable, m_SelectionClosedType, "P5");
    sscc::BindDateSelection(*m_pTable, m_SelectionOpenType, "P6");
    m_pTable->SetParamValue("P7", DataBool(false));
}

std::string HKLSupplierSSCCDetail::FormatComboItem(SqlRecord* record) {
    const auto* line = dynamic_cast<TSupplierSSCCDetail*>(record);
    if (!TB_ASSERT(line, "HKLSupplierSSCCDetail::FormatComboItem")) return {};
    const DataQty available(line->Qty - line->IssueQty);
    return "SSCC: " + line->SuppSSCC.FormatData() + " Lotto: " + line->Lot.FormatData() +
           " Disp.: " + available.FormatData();
}

}  // namespace hubtables
