#include "erp/sales/TRSaleDoc.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRSaleDoc, TableReader)

TRSaleDoc::TRSaleDoc(CBaseDocument* document) : TableReader(RUNTIME_CLASS(TSaleDoc), document) {}

TableReader::FindResult TRSaleDoc::FindRecord(const DataLng& saleDocId) {
    m_SaleDocId = saleDocId;
    return TableReader::FindRecord();
}

TSaleDoc* TRSaleDoc::GetRecord() const {
    return RecordAs<TSaleDoc>("TRSaleDoc::GetRecord");
}

void TRSaleDoc::OnDefineQuery() {
    TSaleDoc* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->SaleDocId, "P1");
}

void TRSaleDoc::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_SaleDocId);
}

bool TRSaleDoc::IsEmptyQuery() {
    return m_SaleDocId.IsEmpty();
}

}  // namespace erp
