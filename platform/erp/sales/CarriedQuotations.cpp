/*
 * Keeps the order number stored on customer quotations in step with the order lines that name
 * them. Carry compares the lines being saved with the stored ones, refuses a conflict, marks the
 * quotations named now and clears those dropped. Release clears them when the order goes. Both ask
 * CarryingOrder about other stored orders before clearing, so that a mark another order still
 * needs is kept.
 */
#include "erp/sales/CarriedQuotations.h"

#include <vector>

#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/TCustQuotas.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tboledb/SqlConnection.h"

namespace erp {

// Several lines may come from one quotation, so the set counts it once, and lines without a
// quotation are skipped: lines naming 7, 7, none and 9 give {7, 9}.
std::set<long> CarriedQuotations::QuotationsOfLines(bool stored) const {
    std::set<long> quotations;
    const DBTSaleOrdDetails* lines = m_Order.GetLinesDBT();
    if (!lines) return quotations;
    const int size = stored ? lines->GetOldSize() : lines->GetSize();
    for (int i = 0; i < size; ++i) {
        const auto* line =
            dynamic_cast<const TSaleOrdDetails*>(stored ? lines->GetOldRow(i) : lines->GetRow(i));
        if (line && !line->CustQuotaId.IsEmpty())
            quotations.insert(static_cast<long>(line->CustQuotaId));
    }
    return quotations;
}

std::string CarriedQuotations::CarryingOrder(SqlConnection& connection, long quotationId,
                                             long orderId) {
    // The order asking is left out by its id, or it would find its own stored lines at every later
    // save. When several orders qualify, the one with the lowest id answers.
    const std::vector<std::vector<DbValue>> found = connection.Query(
        std::string("SELECT o.OrderNo FROM ") + TSaleOrdDetails::GetStaticName() + " d JOIN " +
            TSalesOrder::GetStaticName() +
            " o ON o.SaleOrdId = d.SaleOrdId WHERE d.CustQuotaId = ? AND d.SaleOrdId <> ? "
            "ORDER BY o.SaleOrdId LIMIT 1",
        {static_cast<long long>(quotationId), static_cast<long long>(orderId)});
    if (found.empty() || found.front().empty()) return {};
    const auto* number = std::get_if<std::string>(&found.front().front());
    // An order without a readable number answers "?", because callers take an empty string to mean
    // that no order carries the quotation.
    return number && !number->empty() ? *number : std::string("?");
}

std::string CarriedQuotations::CarriedElsewhere(SqlConnection& connection, long quotationId,
                                                long orderId) {
    const std::string order = CarryingOrder(connection, quotationId, orderId);
    if (order.empty()) return {};
    return "L'offerta " + QuotationNumber(connection, quotationId) +
           " è già caricata nell'ordine " + order + ": un'offerta si carica in un solo ordine";
}

std::string CarriedQuotations::QuotationNumber(SqlConnection& connection, long quotationId) {
    const std::vector<std::vector<DbValue>> quotation =
        connection.Query(std::string("SELECT QuotationNo FROM ") + TCustQuotas::GetStaticName() +
                             " WHERE CustQuotaId = ?",
                         {static_cast<long long>(quotationId)});
    const std::string* number = quotation.empty() || quotation.front().empty()
                                    ? nullptr
                                    : std::get_if<std::string>(&quotation.front().front());
    return number && !number->empty() ? *number : std::to_string(quotationId);
}

void CarriedQuotations::Mark(long quotationId, const std::string& orderNo) {
    // COALESCE makes a null number compare as empty; a plain comparison with null would never
    // hold, and an unmarked quotation would stay unmarked. A row that already has the wanted
    // number is not updated.
    if (SqlConnection* connection = m_Order.GetTBContext()->GetConnection())
        connection->Execute(std::string("UPDATE ") + TCustQuotas::GetStaticName() +
                                " SET SaleOrdNo = ? WHERE CustQuotaId = ? AND "
                                "COALESCE(SaleOrdNo, '') <> ?",
                            {orderNo, static_cast<long long>(quotationId), orderNo});
}

bool CarriedQuotations::Carry() {
    const TSalesOrder* header = m_Order.GetHeader();
    SqlConnection* connection = m_Order.GetTBContext()->GetConnection();
    if (!header || !connection) return true;
    const long orderId = header->SaleOrdId;
    const std::set<long> now = QuotationsOfLines(false);
    // Read inside the save's transaction: an order another user stored meanwhile counts.
    for (const long quotation : now) {
        // All the quotations are checked before the first one is marked, so a refusal leaves no
        // mark half done.
        const std::string refused = CarriedElsewhere(*connection, quotation, orderId);
        if (refused.empty()) continue;
        m_Order.Message(refused, CDiagnostic::TYPE_ERROR);
        return false;
    }
    // If the order's number has changed since the last save, this replaces the old one on the
    // quotations it still carries.
    for (const long quotation : now) Mark(quotation, header->OrderNo.GetString());
    // With stored lines naming {7, 9} and current ones {9, 12}, 9 and 12 were marked above and 7
    // is cleared here, unless another order's stored lines name it.
    for (const long quotation : QuotationsOfLines(true))
        if (!now.count(quotation) && CarryingOrder(*connection, quotation, orderId).empty())
            Mark(quotation, "");
    return true;
}

void CarriedQuotations::Release() {
    const TSalesOrder* header = m_Order.GetHeader();
    SqlConnection* connection = m_Order.GetTBContext()->GetConnection();
    if (!header || !connection) return;
    const long orderId = header->SaleOrdId;
    // The order's own lines are excluded by id, so the answer is the same whether or not they have
    // already been deleted.
    for (const long quotation : QuotationsOfLines(false))
        if (CarryingOrder(*connection, quotation, orderId).empty()) Mark(quotation, "");
}

}  // namespace erp
