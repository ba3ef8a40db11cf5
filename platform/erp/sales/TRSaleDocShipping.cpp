#include "erp/sales/TRSaleDocShipping.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRSaleDocShipping, TableReader)

TRSaleDocShipping::TRSaleDocShipping(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TSaleDocShipping), document) {}

TableReader::FindResult TRSaleDocShipping::FindRecord(const DataLng& saleDocId) {
    m_SaleDocId = saleDocId;
    return TableReader::FindRecord();
}

TSaleDocShipping* TRSaleDocShipping::GetRecord() const {
    return RecordAs<TSaleDocShipping>("TRSaleDocShipping::GetRecord");
}

void TRSaleDocShipping::OnDefineQuery() {
    TSaleDocShipping* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->SaleDocId, "P1");
}

void TRSaleDocShipping::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_SaleDocId);
}

bool TRSaleDocShipping::IsEmptyQuery() {
    return m_SaleDocId.IsEmpty();
}

}  // namespace erp
