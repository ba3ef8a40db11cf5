/*
 * Looks up the shipping row of a sales document by the document's id. FindRecord keeps the id in
 * m_SaleDocId and hands over to the base class, whose query hooks are overridden here: one
 * declares the filter and its parameter, another fills the parameter from that member.
 */
#include "erp/sales/TRSaleDocShipping.h"

#include "tbgeneric/ReleaseAssert.h"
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
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TSaleDocShipping)), "TRSaleDocShipping::GetRecord");
    return dynamic_cast<TSaleDocShipping*>(m_pRecord.get());
}

void TRSaleDocShipping::OnDefineQuery() {
    TSaleDocShipping* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->SaleDocId);
    m_pTable->AddParam("P1", rec->SaleDocId);
}

void TRSaleDocShipping::OnPrepareQuery() {
    // The name must match the one declared in OnDefineQuery.
    m_pTable->SetParamValue("P1", m_SaleDocId);
}

bool TRSaleDocShipping::IsEmptyQuery() {
    return m_SaleDocId.IsEmpty();
}

}  // namespace erp
