/*
 * Searches sales documents of one type by number, optionally narrowed by customer and date.
 * OnDefineQuery adds the filters and OnPrepareQuery gives their parameters values, so both test
 * the same members to decide which parameters exist.
 */
#include "erp/sales/HKLSaleDoc.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLSaleDoc, HotKeyLink)

HKLSaleDoc::HKLSaleDoc()
    : HotKeyLink(RUNTIME_CLASS(TSaleDoc), "ERP.Sales.Documents.DeliveryNotes") {
    MustExistData(true);
}

TSaleDoc* HKLSaleDoc::GetRecord() const {
    TB_ASSERT(m_pRecord && m_pRecord->IsKindOf(RUNTIME_CLASS(TSaleDoc)), "HKLSaleDoc::GetRecord");
    return dynamic_cast<TSaleDoc*>(m_pRecord.get());
}

DataObj* HKLSaleDoc::GetDataObj() const {
    TSaleDoc* rec = GetRecord();
    return rec ? &rec->DocNo : nullptr;
}

std::string HKLSaleDoc::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TSaleDoc*>(record);
    if (!rec) return {};
    return rec->DocNo.GetString() + " " + rec->DocumentDate.FormatData() + " " +
           rec->CustSupp.GetString();
}

void HKLSaleDoc::OnDefineQuery(SelectionType selectionType) {
    TSaleDoc* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    // The type filter is unconditional, unlike the two below. The record's field only names the
    // column here; the value searched for is m_DocumentType, set in OnPrepareQuery.
    m_pTable->AddFilterColumn(rec->DocumentType);
    m_pTable->AddParam("Type", rec->DocumentType);
    if (!m_CustSupp.IsEmpty()) {
        m_pTable->AddFilterColumn(rec->CustSupp);
        m_pTable->AddParam("CustSupp", rec->CustSupp);
    }
    if (!m_DocDate.IsEmpty()) {
        m_pTable->AddFilterColumn(rec->DocumentDate);
        m_pTable->AddParam("DocDate", rec->DocumentDate);
    }
    // A number repeats from year to year: the latest document of a number comes first.
    DefineCodeQuery(rec->DocNo, rec->CustSupp, selectionType, ComboQuery::BY_CODE);
    // Added after DefineCodeQuery, so the date ranks behind any sort column which that call adds.
    m_pTable->AddSortColumn(rec->DocumentDate, true);
}

void HKLSaleDoc::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    m_pTable->SetParamValue("Type", m_DocumentType);
    // The parameter exists only if the customer was already set when the query was defined.
    // Setting or clearing it between the two steps would make them disagree; the date below
    // follows the same rule.
    if (!m_CustSupp.IsEmpty()) m_pTable->SetParamValue("CustSupp", m_CustSupp);
    if (!m_DocDate.IsEmpty()) m_pTable->SetParamValue("DocDate", m_DocDate);
    PrepareCodeQuery(value, selectionType, ComboQuery::BY_CODE, "HKLSaleDoc::OnPrepareQuery");
}

}  // namespace erp
