/*
 * Finds a purchase order's line by the order's id and the position the line has now. The key is
 * stored first, then the base reader runs the query.
 */
#include "erp/purchases/TRPurchaseOrdDetailsForPosition.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRPurchaseOrdDetailsForPosition, TableReader)

TRPurchaseOrdDetailsForPosition::TRPurchaseOrdDetailsForPosition(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TPurchaseOrdDetails), document) {}

TableReader::FindResult TRPurchaseOrdDetailsForPosition::FindRecord(const DataLng& purchaseOrdId,
                                                                    const DataInt& position) {
    m_PurchaseOrdId = purchaseOrdId;
    // Positions are renumbered, so a position kept from earlier may find a different line; SubId
    // is what stays with a line.
    m_Position = position;
    return TableReader::FindRecord();
}

TPurchaseOrdDetails* TRPurchaseOrdDetailsForPosition::GetRecord() const {
    return RecordAs<TPurchaseOrdDetails>("TRPurchaseOrdDetailsForPosition::GetRecord");
}

void TRPurchaseOrdDetailsForPosition::OnDefineQuery() {
    TPurchaseOrdDetails* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->PurchaseOrdId, "P1");
    // The position is matched against the Line column.
    m_pTable->AddFilterParam(rec->Line, "P2");
}

void TRPurchaseOrdDetailsForPosition::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_PurchaseOrdId);
    m_pTable->SetParamValue("P2", m_Position);
}

bool TRPurchaseOrdDetailsForPosition::IsEmptyQuery() {
    // Without an order id there is nothing to look up, whatever the position.
    return m_PurchaseOrdId == 0;
}

}  // namespace erp
