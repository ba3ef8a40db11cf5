/*
 * Keeps the Delivered flag of sale orders in step with the lines of one sales document. Fulfil and
 * Release both gather order ids through OrdersOfLines, and GiveBack checks the stored lines of
 * other documents before it clears a flag. The ids pass through a set, so an order named by
 * several lines is handled once.
 */
#include "erp/sales/FulfilledOrders.h"

#include <string>

#include "erp/core/StoredFlag.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSalesOrder.h"
#include "tbges/CTBContext.h"
#include "tboledb/SqlConnection.h"

namespace erp {

// Returns an empty set when the document has no line buffer. Rows of another type and lines
// without an order are skipped.
std::set<long> FulfilledOrders::OrdersOfLines(bool stored) const {
    std::set<long> orders;
    const DBTSaleDocDetail* lines = m_Document.GetLinesDBT();
    if (!lines) return orders;
    const int size = stored ? lines->GetOldSize() : lines->GetSize();
    for (int i = 0; i < size; ++i) {
        const auto* line =
            dynamic_cast<const TSaleDocDetail*>(stored ? lines->GetOldRow(i) : lines->GetRow(i));
        if (line && !line->SaleOrdId.IsEmpty()) orders.insert(static_cast<long>(line->SaleOrdId));
    }
    return orders;
}

bool FulfilledOrders::IsDeliveredElsewhere(long orderId) {
    const TSaleDoc* header = m_Document.GetHeader();
    SqlConnection* connection = m_Document.GetTBContext()->GetConnection();
    if (!header || !connection) return false;
    // This document's own rows are left out by id, so the answer does not depend on whether they
    // are already written or deleted.
    return !connection
                ->Query(std::string("SELECT 1 FROM ") + TSaleDocDetail::GetStaticName() +
                            " WHERE SaleOrdId = ? AND SaleDocId <> ?",
                        {static_cast<long long>(orderId),
                         static_cast<long long>(static_cast<long>(header->SaleDocId))})
                .empty();
}

void FulfilledOrders::SetDelivered(long orderId, bool delivered) {
    if (SqlConnection* connection = m_Document.GetTBContext()->GetConnection())
        SetStoredFlag(*connection, TSalesOrder::GetStaticName(), "Delivered", "SaleOrdId", orderId,
                      delivered);
}

void FulfilledOrders::GiveBack(long orderId) {
    if (!IsDeliveredElsewhere(orderId)) SetDelivered(orderId, false);
}

void FulfilledOrders::Fulfil() {
    const std::set<long> now = OrdersOfLines(false);
    for (const long order : now) SetDelivered(order, true);
    // If the stored lines name orders 5 and 7 and the current ones 7 and 9, then 7 and 9 are
    // marked and only 5 goes to GiveBack.
    for (const long order : OrdersOfLines(true))
        if (!now.count(order)) GiveBack(order);
}

void FulfilledOrders::Release() {
    for (const long order : OrdersOfLines(false)) GiveBack(order);
}

}  // namespace erp
