#include "qvserver/dbl/HKLInternalSSCCDetail.h"

#include "qvserver/dbl/SSCCSelection.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLInternalSSCCDetail, HotKeyLink)

HKLInternalSSCCDetail::HKLInternalSSCCDetail()
    : HotKeyLink(RUNTIME_CLASS(TInternalSSCCDetail), "Calicore.Logistica.Documents.InternalSSCC"),
      m_pLabel(std::make_unique<TInternalSSCC>()) {}

HKLInternalSSCCDetail::~HKLInternalSSCCDetail() = default;

TInternalSSCCDetail* HKLInternalSSCCDetail::GetRecord() const {
    if (!TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TInternalSSCCDetail)),
                   "HKLInternalSSCCDetail::GetRecord"))
        return nullptr;
    return dynamic_cast<TInternalSSCCDetail*>(m_pRecord.get());
}

DataObj* HKLInternalSSCCDetail::GetDataObj() const {
    return &GetRecord()->InternalSSCC;
}

void HKLInternalSSCCDetail::OnDefineQuery(SelectionType selectionType) {
    TInternalSSCCDetail* rec = GetRecord();
    TInternalSSCC& label = *m_pLabel;
    m_pTable->AddJoin(&label);
    m_pTable->SelectAll();
    m_pTable->SetFilter(m_pTable->GetColumnName(rec->InternalSSCC) + " = " +
                        m_pTable->GetColumnName(label.InternalSSCC));
    if (sscc::IsCodeSearch(selectionType)) {
        m_pTable->AddSortColumn(label.CreationDate);
        if (selectionType == DIRECT_ACCESS)
            m_pTable->AddFilterColumn(rec->InternalSSCC, "");
        else
            m_pTable->AddFilterLike(rec->InternalSSCC);
        m_pTable->AddParam("P1", rec->InternalSSCC);
        m_pTable->AddFilterColumn(rec->Item, "");
        m_pTable->AddParam("P2", rec->Item);
        if (!m_Lot.IsEmpty()) {
            m_pTable->AddFilterColumn(rec->Lot, "");
            m_pTable->AddParam("P3", rec->Lot);
        }
    }
    sscc::AddDateSelection(*m_pTable, label.ClosedDate, m_SelectionClosedType, "P4");
    sscc::AddDateSelection(*m_pTable, rec->OpenDate, m_SelectionOpenType, "P5");
}

void HKLInternalSSCCDetail::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLInternalSSCCDetail::OnPrepareQuery");
    if (sscc::IsCodeSearch(selectionType)) {
        if (selectionType == DIRECT_ACCESS)
            m_pTable->SetParamValue("P1", *pDataObj);
        else
            m_pTable->SetParamLike("P1", *pDataObj);
        m_pTable->SetParamValue("P2", m_Item);
        if (!m_Lot.IsEmpty()) m_pTable->SetParamValue("P3", m_Lot);
    }
    sscc::BindDateSelection(*m_pTable, m_SelectionClosedType, "P4");
    sscc::BindDateSelection(*m_pTable, m_SelectionOpenType, "P5");
}

std::string HKLInternalSSCCDetail::FormatComboItem(SqlRecord* record) {
    const auto* line = dynamic_cast<TInternalSSCCDetail*>(record);
    if (!TB_ASSERT(line, "HKLInternalSSCCDetail::FormatComboItem")) return {};
    const DataQty available(line->Qty - line->IssueQty);
    return "SSCC: " + line->InternalSSCC.FormatData() + " Lotto: " + line->Lot.FormatData() +
           " Disp.: " + available.FormatData();
}

}  // namespace hubtables
