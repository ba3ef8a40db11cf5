#include "qvserver/salesaddons/DuePostings.h"

#include <exception>

#include "erp/core/HostEnums.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/inventory/TUItemsStorageQty.h"
#include "erp/sales/BDSalesDocDeleting.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/dbl/TVuotiDaRegistrare.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tbges/DueWork.h"
#include "tboledb/SqlConnection.h"

namespace hubsaleshooks {

namespace {

std::string Table() {
    return hubtables::TVuotiDaRegistrare::GetStaticName();
}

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
            if (header) header->SaleDocId = documentId;
            return header != nullptr;
        });
    return reason.empty() ? "the postings did not go through" : reason;
}

// The stock taken back for a document that is gone: its postings went with it.
void ForgetGone(DuePostings& due, SqlConnection& connection, long documentId) {
    if (!connection.BeginTransaction()) return;
    try {
        due.TakeBack(documentId);
        due.Clear(documentId);
        connection.Commit();
    } catch (const std::exception&) {
        connection.Rollback();
    }
}

const DueWork::Registration kRegistration("Calicore.QVServer.SalesAddOns.DuePostings",
                                          &DuePostings::CompleteAll);

}  // namespace

void DuePostings::Mark(long documentId, const std::vector<StockMove>& moves) {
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
    m_Connection.Execute("DELETE FROM " + Table() + " WHERE Document_Id = ? AND Line > 0",
                         {static_cast<long long>(documentId)});
}

void DuePostings::Clear(long documentId) {
    m_Connection.Execute("DELETE FROM " + Table() + " WHERE Document_Id = ?",
                         {static_cast<long long>(documentId)});
}

std::vector<long> DuePostings::Documents() {
    std::vector<long> documents;
    for (const auto& row : m_Connection.Query("SELECT Document_Id FROM " + Table() +
                                              " WHERE Line = 0 ORDER BY Document_Id"))
        documents.push_back(static_cast<long>(std::get<long long>(row[0])));
    return documents;
}

bool DuePostings::ApplyToStock(const StockMove& move, CBaseDocument* document) {
    erp::TUItemsStorageQty stock(document);
    stock.SetAutocommit();
    // Locked: inside a transaction it joins it, outside it writes at once.
    if (stock.FindRecord(DataInt(move.year), DataInt(move.period), DataStr(move.item),
                         DataStr(move.storage), DataEnum(erp::enums::SpecificatorCustomer),
                         DataStr(move.customer), true) != TableReader::FOUND)
        return false;
    erp::TItemsStorageQty* record = stock.GetRecord();
    record->DeliveredQty = record->DeliveredQty + move.delivered;
    record->ReturnedQty = record->ReturnedQty + move.returned;
    return stock.UpdateRecord();
}

std::vector<std::string> DuePostings::CompleteAll() {
    SqlConnection* connection = AfxGetDefaultSqlConnection();
    if (!connection) return {};
    std::vector<std::string> left;
    DuePostings due(*connection, nullptr);
    for (const long id : due.Documents()) {
        const auto rows =
            connection->Query(std::string("SELECT DocumentType, DocNo FROM ") +
                                  erp::TSaleDoc::GetStaticName() + " WHERE SaleDocId = ?",
                              {static_cast<long long>(id)});
        if (rows.empty()) {
            ForgetGone(due, *connection, id);
            continue;
        }
        const char* documentNamespace = NamespaceOfType(std::get<long long>(rows[0][0]));
        const std::string reason =
            documentNamespace ? SaveAgain(id, documentNamespace) : "no sales document of its type";
        if (due.IsMarked(id))
            left.push_back("the empties postings of sales document " +
                           std::get<std::string>(rows[0][1]) + " (SaleDocId=" + std::to_string(id) +
                           ") are still due: " + reason);
    }
    return left;
}

}  // namespace hubsaleshooks
