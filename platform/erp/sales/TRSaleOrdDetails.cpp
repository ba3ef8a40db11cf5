/*
 * Looks up one line of a sale order by order id and line number. FindRecord keeps both keys in
 * members before it calls the base class, since the hooks take no arguments and read the keys from
 * there.
 */
#include "erp/sales/TRSaleOrdDetails.h"

#include "tbgeneric/ReleaseAssert.h"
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
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TSaleOrdDetails)), "TRSaleOrdDetails::GetRecord");
    return dynamic_cast<TSaleOrdDetails*>(m_pRecord.get());
}

void TRSaleOrdDetails::OnDefineQuery() {
    TSaleOrdDetails* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    // Each filter column is followed by its own parameter, so P1 stands for the order id and P2
    // for the line; OnPrepareQuery relies on the same names.
    m_pTable->AddFilterColumn(rec->SaleOrdId);
    m_pTable->AddParam("P1", rec->SaleOrdId);
    m_pTable->AddFilterColumn(rec->Line);
    m_pTable->AddParam("P2", rec->Line);
}

void TRSaleOrdDetails::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_SaleOrdId);
    m_pTable->SetParamValue("P2", m_Line);
}

// One missing key is enough to make the query empty, as an order id alone would not single out a
// line.
bool TRSaleOrdDetails::IsEmptyQuery() {
    return m_SaleOrdId.IsEmpty() || m_Line.IsEmpty();
}

}  // namespace erp
