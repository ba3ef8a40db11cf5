/*
 * Finds one sales document header by its id. FindRecord stores the id and hands over to the base
 * class, whose FindRecord takes no key; the overrides supply it, OnDefineQuery with the filter on
 * P1 and OnPrepareQuery with its value.
 */
#include "erp/sales/TRSaleDoc.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRSaleDoc, TableReader)

TRSaleDoc::TRSaleDoc(CBaseDocument* document) : TableReader(RUNTIME_CLASS(TSaleDoc), document) {}

TableReader::FindResult TRSaleDoc::FindRecord(const DataLng& saleDocId) {
    // Must come before the base call, since the overrides read the id from here.
    m_SaleDocId = saleDocId;
    return TableReader::FindRecord();
}

TSaleDoc* TRSaleDoc::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TSaleDoc)), "TRSaleDoc::GetRecord");
    return dynamic_cast<TSaleDoc*>(m_pRecord.get());
}

void TRSaleDoc::OnDefineQuery() {
    TSaleDoc* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->SaleDocId);
    m_pTable->AddParam("P1", rec->SaleDocId);
}

void TRSaleDoc::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_SaleDocId);
}

bool TRSaleDoc::IsEmptyQuery() {
    return m_SaleDocId.IsEmpty();
}

}  // namespace erp
