/*
 * Finds one sales document line by document id and line number, both needed since a line number
 * alone recurs from document to document. FindRecord keeps the two in members, from which
 * OnPrepareQuery fills P1 and P2 of the filter that OnDefineQuery sets up.
 */
#include "erp/sales/TRSaleDocDetail.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRSaleDocDetail, TableReader)

TRSaleDocDetail::TRSaleDocDetail(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TSaleDocDetail), document) {}

TableReader::FindResult TRSaleDocDetail::FindRecord(const DataLng& saleDocId, const DataInt& line) {
    m_SaleDocId = saleDocId;
    m_Line = line;
    return TableReader::FindRecord();
}

TSaleDocDetail* TRSaleDocDetail::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TSaleDocDetail)), "TRSaleDocDetail::GetRecord");
    return dynamic_cast<TSaleDocDetail*>(m_pRecord.get());
}

void TRSaleDocDetail::OnDefineQuery() {
    TSaleDocDetail* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->SaleDocId);
    m_pTable->AddParam("P1", rec->SaleDocId);
    m_pTable->AddFilterColumn(rec->Line);
    m_pTable->AddParam("P2", rec->Line);
}

void TRSaleDocDetail::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_SaleDocId);
    m_pTable->SetParamValue("P2", m_Line);
}

bool TRSaleDocDetail::IsEmptyQuery() {
    // Either part missing is enough to make the key empty, as half a key would name no single
    // line.
    return m_SaleDocId.IsEmpty() || m_Line.IsEmpty();
}

}  // namespace erp
