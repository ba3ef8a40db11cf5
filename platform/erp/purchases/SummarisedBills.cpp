/*
 * Keeps two records in step for a bill that an invoice summarises: a cross reference row from bill
 * to invoice, and the Invoiced flag on the bill itself. A save writes the ticked bills first, then
 * gives back those the invoice has dropped; a deletion gives back all of them. The rows decide and
 * the flag follows, cleared once no invoice's row is left for the bill. The queries use the
 * connection of the invoice's context, and the header's id must be set beforehand because it goes
 * into the rows.
 */
#include "erp/purchases/SummarisedBills.h"

#include <string>

#include "erp/core/HostEnums.h"
#include "erp/core/StoredFlag.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/PurchaseMultipleFulfilment.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/TCrossReferences.h"
#include "tbgeneric/CMessages.h"
#include "tbges/CTBContext.h"
#include "tboledb/SqlConnection.h"

namespace erp {

namespace {
constexpr long long kBill = enums::CrossReferencePurchaseBillOfLading;
constexpr long long kInvoice = enums::CrossReferencePurchaseInvoice;

std::string References() {
    return TCrossReferences::GetStaticName();
}
}  // namespace

std::set<long> SummarisedBills::Summarised() {
    std::set<long> bills;
    SqlConnection* connection = m_Invoice.GetTBContext()->GetConnection();
    if (!connection) return bills;
    for (const auto& row : connection->Query(
             "SELECT OriginDocId FROM " + References() +
                 " WHERE OriginDocType = ? AND DerivedDocType = ? AND DerivedDocId = ?",
             {kBill, kInvoice,
              static_cast<long long>(static_cast<long>(m_Invoice.GetHeader()->PurchaseDocId))}))
        bills.insert(static_cast<long>(std::get<long long>(row[0])));
    return bills;
}

std::set<long> SummarisedBills::BillsOfLines(bool stored) const {
    std::set<long> bills;
    const DBTPurchaseDocDetail* lines = m_Invoice.GetLinesDBT();
    if (!lines) return bills;
    const int size = stored ? lines->GetOldSize() : lines->GetSize();
    for (int i = 0; i < size; ++i) {
        const auto* line = dynamic_cast<const TPurchaseDocDetail*>(stored ? lines->GetOldRow(i)
                                                                          : lines->GetRow(i));
        // Lines without a source document are skipped, and several lines from one bill give a
        // single entry.
        if (line && !line->SourceDocId.IsEmpty())
            bills.insert(static_cast<long>(line->SourceDocId));
    }
    return bills;
}

bool SummarisedBills::Summarise(long billId) {
    SqlConnection* connection = m_Invoice.GetTBContext()->GetConnection();
    if (!connection) return false;
    const long long bill = billId;
    const long long invoice = static_cast<long>(m_Invoice.GetHeader()->PurchaseDocId);
    // Checked before anything is written, so an id that is missing or belongs to another document
    // type leaves no flag or reference behind.
    if (connection
            ->Query("SELECT 1 FROM " + std::string(TPurchaseDoc::GetStaticName()) +
                        " WHERE PurchaseDocId = ? AND DocumentType = ?",
                    {bill, static_cast<long long>(enums::PurchaseDocBillOfLading)})
            .empty())
        return false;
    SetInvoiced(billId, true);
    // OR IGNORE lets a repeated save pass when a unique key already holds this pair.
    connection->Execute("INSERT OR IGNORE INTO " + References() +
                            " (OriginDocType, OriginDocId, DerivedDocType, DerivedDocId) VALUES "
                            "(?, ?, ?, ?)",
                        {kBill, bill, kInvoice, invoice});
    return true;
}

// Still summarised while another stored invoice summarises it.
void SummarisedBills::GiveBack(long billId) {
    SqlConnection* connection = m_Invoice.GetTBContext()->GetConnection();
    if (!connection) return;
    const long long bill = billId;
    connection->Execute(
        "DELETE FROM " + References() +
            " WHERE OriginDocType = ? AND OriginDocId = ? AND DerivedDocType = ? "
            "AND DerivedDocId = ?",
        {kBill, bill, kInvoice,
         static_cast<long long>(static_cast<long>(m_Invoice.GetHeader()->PurchaseDocId))});
    // Must follow the delete, or this invoice's own row would be found and the flag would stay
    // set. With bill 7 referenced by invoices 20 and 21, giving it back from 20 keeps the flag;
    // giving it back from 21 then clears it.
    if (connection
            ->Query("SELECT 1 FROM " + References() +
                        " WHERE OriginDocType = ? AND OriginDocId = ? AND DerivedDocType = ?",
                    {kBill, bill, kInvoice})
            .empty())
        SetInvoiced(billId, false);
}

void SummarisedBills::SetInvoiced(long billId, bool invoiced) {
    if (SqlConnection* connection = m_Invoice.GetTBContext()->GetConnection())
        SetStoredFlag(*connection, TPurchaseDoc::GetStaticName(), "Invoiced", "PurchaseDocId",
                      billId, invoiced);
}

bool SummarisedBills::Summarise() {
    // Being a set, it handles a bill listed twice just once, in ascending id order.
    std::set<long> ticked;
    const PurchaseMultipleFulfilment& fulfilment = m_Invoice.GetMultipleFulfilment();
    if (fulfilment.IsAvailable())
        for (const PurchaseMultipleFulfilment::Row& row : fulfilment.GetRows())
            if (row.selected && row.sourceType == DataEnum(enums::PurchaseDocBillOfLading))
                ticked.insert(static_cast<long>(row.sourceId));
    for (const long bill : ticked) {
        if (Summarise(bill)) continue;
        // Bills with lower ids are already written by now and are not undone here, so on false the
        // caller has to abandon the whole save.
        m_Invoice.GetMessages()->Add("Una bolla caricata non esiste più", CMessages::MSG_ERROR);
        return false;
    }
    // An edit that takes out every line of a bill gives it back.
    const std::set<long> carried = BillsOfLines(false);
    const std::set<long> stored = BillsOfLines(true);
    // A bill is given back when it is not ticked, was in the stored lines and is gone from the
    // current ones. If the stored lines come from bills 7 and 9 and the current ones from 9 alone,
    // an unticked 7 is given back. A summarised bill without stored lines is left as it is.
    for (const long bill : Summarised())
        if (!ticked.count(bill) && stored.count(bill) && !carried.count(bill)) GiveBack(bill);
    return true;
}

// Summarised returns a set of its own, so GiveBack can delete the rows while the loop runs.
void SummarisedBills::Release() {
    for (const long bill : Summarised()) GiveBack(bill);
}

}  // namespace erp
