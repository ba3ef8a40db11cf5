/*
 * Keeps a table of the work a sales document still owes, so that a later run can finish what an
 * interrupted one began. The sign of Line tells the rows of a document apart: 0 marks its postings
 * as due, positive lines hold the provisional stock moves, negative lines name inventory entries
 * to delete. Mark writes the first two kinds, TakeBack reverses and removes the moves, and Clear
 * drops mark and moves together. MarkEntries and DeleteEntries handle the negative lines on their
 * own. CompleteAll goes through the documents left in the table and settles each.
 */
#include "qvserver/salesaddons/DuePostings.h"

#include <exception>

#include "erp/core/HostEnums.h"
#include "erp/inventory/StockYears.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/inventory/TUItemsStorageQty.h"
#include "erp/sales/BDSalesDocDeleting.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TVuotiDaRegistrare.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tbges/DueWork.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTransaction.h"

namespace hubsaleshooks {

namespace {

std::string Table() {
    return hubtables::TVuotiDaRegistrare::GetStaticName();
}

// Null when no selectable type has this document type; CompleteAll then reports the postings as
// still due instead of saving.
const char* NamespaceOfType(long long documentType) {
    for (const auto& type : erp::BDSalesDocDeleting::GetSelectableTypes())
        if (type.documentType == static_cast<DWORD>(documentType)) return type.documentNamespace;
    return nullptr;
}

// The document saved again takes back what an interrupted save moved and owes the postings
// again, which its extra steps make. The reasons when it did not go through.
std::string SaveAgain(long documentId, const char* documentNamespace) {
    const std::string reason =
        DueWork::SaveAgain(documentNamespace, [documentId](CAbstractFormDoc& document) {
            auto* header = document.GetMaster()
                               ? dynamic_cast<erp::TSaleDoc*>(document.GetMaster()->GetRecord())
                               : nullptr;
            // The id is all the callback supplies; it answers false when the master record is not
            // a sales document header.
            if (header) header->SaleDocId = documentId;
            return header != nullptr;
        });
    // Text comes back even when the save gave no reason, so a non-empty result does not mean
    // failure. The caller looks at the mark to decide, and uses this text only if the mark is
    // still there.
    return reason.empty() ? "the postings did not go through" : reason;
}

// In one transaction: the entries a deletion left are deleted and, for a document that is gone,
// the stock its interrupted save moved is taken back, its postings having gone with it. Empty
// when done, otherwise the reason.
std::string Forget(DuePostings& due, SqlConnection& connection, long documentId, bool gone) {
    SqlTransaction transaction(connection);
    if (!transaction.IsOpen()) return "no transaction can be started";
    try {
        // A refused entry returns ahead of the Commit, and the stock and the mark are not touched.
        if (std::string failure = due.DeleteEntries(documentId); !failure.empty()) return failure;
        if (gone) {
            // TakeBack has to come before Clear, which deletes the very lines that TakeBack reads
            // to reverse the stock.
            due.TakeBack(documentId);
            due.Clear(documentId);
        }
        transaction.Commit();
        return "";
    } catch (const std::exception& e) {
        // Turned into a reason, so that a failure on one document does not end the loop of
        // CompleteAll over the others.
        return e.what();
    }
}

// Constructed during static initialisation, this object hands CompleteAll to DueWork; nothing else
// here refers to it.
const DueWork::Registration kRegistration("Calicore.QVServer.SalesAddOns.DuePostings",
                                          &DuePostings::CompleteAll);

}  // namespace

void DuePostings::Mark(long documentId, const std::vector<StockMove>& moves) {
    // Frees the line numbers from 0 up for the new rows. Earlier moves still listed would be
    // dropped with their stock effect left in place, so callers run TakeBack first.
    Clear(documentId);
    const std::string insert = "INSERT INTO " + Table() +
                               " (Document_Id, Line, FiscalYear, FiscalPeriod, Item, Storage, "
                               "Customer, DeliveredQty, ReturnedQty) VALUES (?, ?, ?, ?, ?, ?, "
                               "?, ?, ?)";
    const long long id = documentId;
    m_Connection.Execute(
        insert, {id, 0LL, 0LL, 0LL, std::string(), std::string(), std::string(), 0.0, 0.0});
    long long line = 0;
    for (const StockMove& move : moves)
        m_Connection.Execute(insert, {id, ++line, static_cast<long long>(move.year),
                                      static_cast<long long>(move.period), move.item, move.storage,
                                      move.customer, move.delivered, move.returned});
}

bool DuePostings::IsMarked(long documentId) {
    return !m_Connection
                .Query("SELECT 1 FROM " + Table() + " WHERE Document_Id = ? AND Line = 0",
                       {static_cast<long long>(documentId)})
                .empty();
}

void DuePostings::TakeBack(long documentId) {
    const auto rows = m_Connection.Query(
        "SELECT FiscalYear, FiscalPeriod, Item, Storage, Customer, DeliveredQty, ReturnedQty "
        "FROM " +
            Table() + " WHERE Document_Id = ? AND Line > 0 ORDER BY Line DESC",
        {static_cast<long long>(documentId)});
    for (const auto& row : rows)
        ApplyToStock({static_cast<int>(std::get<long long>(row[0])),
                      static_cast<int>(std::get<long long>(row[1])), std::get<std::string>(row[2]),
                      std::get<std::string>(row[3]), std::get<std::string>(row[4]),
                      -std::get<double>(row[5]), -std::get<double>(row[6])},
                     m_pDocument);
    // Without this a second call would reverse the same moves again; with the lines gone it finds
    // nothing to do.
    m_Connection.Execute("DELETE FROM " + Table() + " WHERE Document_Id = ? AND Line > 0",
                         {static_cast<long long>(documentId)});
}

// Only the period, item, storage and customer of the key select lines; its quantities are ignored.
// Moves of 10 delivered with 4 returned, and of 0 with 3, give 6 - 3 = 3.
double DuePostings::MovedBalance(long documentId, const StockMove& key) {
    const auto rows = m_Connection.Query(
        "SELECT SUM(DeliveredQty - ReturnedQty) FROM " + Table() +
            " WHERE Document_Id = ? AND Line > 0 AND FiscalYear = ? AND FiscalPeriod = ? AND "
            "Item = ? AND Storage = ? AND Customer = ?",
        {static_cast<long long>(documentId), static_cast<long long>(key.year),
         static_cast<long long>(key.period), key.item, key.storage, key.customer});
    if (rows.empty()) return 0.0;
    // SUM over no lines yields one row holding NULL, not an empty result, so the value is tested
    // as well as the row.
    const double* sum = std::get_if<double>(&rows[0][0]);
    return sum ? *sum : 0.0;
}

// The entries a deletion left under the same id are no part of the document's postings.
void DuePostings::Clear(long documentId) {
    m_Connection.Execute("DELETE FROM " + Table() + " WHERE Document_Id = ? AND Line >= 0",
                         {static_cast<long long>(documentId)});
}

std::vector<long> DuePostings::Documents() {
    std::vector<long> documents;
    for (const auto& row : m_Connection.Query("SELECT DISTINCT Document_Id FROM " + Table() +
                                              " WHERE Line <= 0 ORDER BY Document_Id"))
        documents.push_back(static_cast<long>(std::get<long long>(row[0])));
    return documents;
}

void DuePostings::MarkEntries(long documentId, const std::vector<long>& entryIds,
                              const std::string& customer) {
    const long long id = documentId;
    const auto lowest =
        m_Connection.Query("SELECT MIN(Line) FROM " + Table() + " WHERE Document_Id = ?", {id});
    long long line = 0;
    // Numbering goes on below the lowest negative line, so entries written down earlier are kept:
    // after -2 come -3 and -4. With no lines, or none below 0, the first is -1.
    if (!lowest.empty())
        if (const auto* least = std::get_if<long long>(&lowest[0][0]); least && *least < 0)
            line = *least;
    for (const long entry : entryIds) {
        // An id of 0 stands for no entry and uses up no line number.
        if (entry == 0) continue;
        // The stock columns are only filled in as blanks; Customer is kept because IsAnothers
        // later compares it with the party of the entry.
        m_Connection.Execute("INSERT INTO " + Table() +
                                 " (Document_Id, Line, FiscalYear, FiscalPeriod, Item, Storage, "
                                 "Customer, DeliveredQty, ReturnedQty, EntryId) VALUES (?, ?, 0, "
                                 "0, '', '', ?, 0, 0, ?)",
                             {id, --line, customer, static_cast<long long>(entry)});
    }
}

bool DuePostings::HasEntries(long documentId) {
    return !m_Connection
                .Query("SELECT 1 FROM " + Table() + " WHERE Document_Id = ? AND Line < 0",
                       {static_cast<long long>(documentId)})
                .empty();
}

// Tells whether the entry id now belongs to something else and must be left alone. A link from the
// empties header of whatever document is enough; otherwise the party decides, ignoring case: for
// an entry written down with customer C1, a party C2 gives true and c1 gives false. An entry that
// is not found gives false.
bool DuePostings::IsAnothers(long entryId, const std::string& customer) {
    const long long id = entryId;
    const bool linked =
        !m_Connection
             .Query("SELECT 1 FROM " + std::string(hubtables::TGrigliaVuoti::GetStaticName()) +
                        " WHERE Delivery_Id = ? OR Return_Id = ? OR OneWay_Id = ?",
                    {id, id, id})
             .empty();
    if (linked) return true;
    const auto party =
        m_Connection.Query(std::string("SELECT CustSupp FROM ") +
                               erp::TInventoryEntries::GetStaticName() + " WHERE EntryId = ?",
                           {id});
    return !party.empty() && !EqualNoCase(std::get<std::string>(party[0][0]), customer);
}

std::string DuePostings::DeleteEntries(long documentId) {
    const long long id = documentId;
    // Descending order runs from -1 downwards, the order in which MarkEntries wrote the lines.
    const auto rows =
        m_Connection.Query("SELECT Line, EntryId, Customer FROM " + Table() +
                               " WHERE Document_Id = ? AND Line < 0 ORDER BY Line DESC",
                           {id});
    for (const auto& row : rows) {
        const long entry = static_cast<long>(std::get<long long>(row[1]));
        // An entry that is another's is skipped by the short circuit, yet its line is still
        // removed below. The first refusal stops the loop and keeps that line and the ones after
        // it for a later try. When called from CompleteAll the document is null, and so is the
        // cast.
        if (!IsAnothers(entry, std::get<std::string>(row[2])) &&
            !hubparts::RegistrazioneMagazzinoVuoti::DeleteEntry(
                dynamic_cast<CAbstractFormDoc*>(m_pDocument), DataLng(entry)))
            return "its inventory entry " + std::to_string(entry) + " cannot be deleted";
        m_Connection.Execute("DELETE FROM " + Table() + " WHERE Document_Id = ? AND Line = ?",
                             {id, std::get<long long>(row[0])});
    }
    return "";
}

// Adds signed quantities to the customer's stock row: 30 delivered plus a move of 10 gives 40, and
// the same move with -10 brings it back to 30. False means that the query was empty, with nothing
// written, or that the store failed.
bool DuePostings::ApplyToStock(const StockMove& move, CBaseDocument* document) {
    erp::TItemsStorageQty key;
    key.Item = move.item;
    key.Storage = move.storage;
    key.SpecificatorType = erp::enums::SpecificatorCustomer;
    key.Specificator = move.customer;
    const DataInt year(move.year);
    const DataInt period(move.period);
    erp::TUItemsStorageQty stock(document);
    stock.SetAutocommit();
    // Locked: inside a transaction it joins it, outside it writes at once.
    const TableReader::FindResult found = stock.FindRecord(
        year, period, key.Item, key.Storage, key.SpecificatorType, key.Specificator, true);
    if (found == TableReader::EMPTY_QUERY) return false;
    erp::TItemsStorageQty* record = stock.GetRecord();
    // A period without its own row is first started with the carried balance, and the move is then
    // added on top.
    if (found == TableReader::NOT_FOUND)
        erp::StockYears(document).StartCarried(*record, key, year, period);
    record->DeliveredQty = record->DeliveredQty + move.delivered;
    record->ReturnedQty = record->ReturnedQty + move.returned;
    return stock.Store();
}

DueWork::Outcome DuePostings::CompleteAll() {
    SqlConnection* connection = AfxGetDefaultSqlConnection();
    if (!connection) return {};
    DueWork::Outcome outcome;
    DuePostings due(*connection, nullptr);
    // The ids are collected before the loop, which itself deletes lines from the table they come
    // from.
    for (const long id : due.Documents()) {
        const auto rows =
            connection->Query(std::string("SELECT DocumentType, DocNo FROM ") +
                                  erp::TSaleDoc::GetStaticName() + " WHERE SaleDocId = ?",
                              {static_cast<long long>(id)});
        // What a deletion left goes first, whatever document now holds the id.
        std::string reason;
        // A document that is gone goes through Forget even without negative lines, since its moves
        // and its mark have to be settled too.
        const bool entriesLeft = rows.empty() || due.HasEntries(id);
        if (entriesLeft) reason = Forget(due, *connection, id, rows.empty());
        // A document still stored left them when it was saved again posting nothing.
        const std::string whose =
            (rows.empty() ? "deleted sales document " : "sales document ") + std::to_string(id);
        if (!reason.empty()) {
            outcome.left.push_back("the inventory entries of " + whose +
                                   " are still to delete: " + reason);
            // While entries remain undeleted, the postings of this document are not attempted in
            // this run.
            continue;
        }
        if (entriesLeft)
            outcome.done.push_back("the inventory entries that " + whose +
                                   " left to an earlier run are deleted now");
        // Nothing more is owed by a deleted document, whose mark Forget has cleared, or by a
        // stored one that had only entries to delete.
        if (rows.empty() || !due.IsMarked(id)) continue;
        const char* documentNamespace = NamespaceOfType(std::get<long long>(rows[0][0]));
        reason =
            documentNamespace ? SaveAgain(id, documentNamespace) : "no sales document of its type";
        const std::string document = "sales document " + std::get<std::string>(rows[0][1]) +
                                     " (SaleDocId=" + std::to_string(id) + ")";
        // The mark decides, not the reason: if it is gone after the save the postings count as
        // made, otherwise the document is reported as left and stays listed for the next run.
        if (due.IsMarked(id))
            outcome.left.push_back("the empties postings of " + document +
                                   " are still due: " + reason);
        else
            outcome.done.push_back("the empties postings of " + document +
                                   ", left due by an earlier run, are posted now");
    }
    return outcome;
}

}  // namespace hubsaleshooks
