#include "erp/sales/TRSaleOrdDetails.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRSaleOrdDetails, TableReader)

TRSaleOrdDetails::TRSaleOrdDetails(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TSaleOrdDetails), document) {}

TableReader::FindResult TRSaleOrdDetails::FindRecord(const DataLng& saleOrdId,
                                                     const DataInt& line) {
    m_SaleOrdId = saleOrdId;
    m_Line = line;
    return TableReader::FindRecord();
}

TSaleOrdDetails* TRSaleOrdDetails::GetRecord() const {
    return RecordAs<TSaleOrdDetails>("TRSaleOrdDetails::GetRecord");
}

void TRSaleOrdDetails::OnDefineQuery() {
    TSaleOrdDetails* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->SaleOrdId, "P1");
    m_pTable->AddFilterParam(rec->Line, "P2");
}

void TRSaleOrdDetails::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_SaleOrdId);
    m_pTable->SetParamValue("P2", m_Line);
}

bool TRSaleOrdDetails::IsEmptyQuery() {
    return m_SaleOrdId.IsEmpty() || m_Line.IsEmpty();
}

}  // namespace erp
