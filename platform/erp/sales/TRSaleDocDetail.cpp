#include "erp/sales/TRSaleDocDetail.h"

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
    return RecordAs<TSaleDocDetail>("TRSaleDocDetail::GetRecord");
}

void TRSaleDocDetail::OnDefineQuery() {
    TSaleDocDetail* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->SaleDocId, "P1");
    m_pTable->AddFilterParam(rec->Line, "P2");
}

void TRSaleDocDetail::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_SaleDocId);
    m_pTable->SetParamValue("P2", m_Line);
}

bool TRSaleDocDetail::IsEmptyQuery() {
    return m_SaleDocId.IsEmpty() || m_Line.IsEmpty();
}

}  // namespace erp
