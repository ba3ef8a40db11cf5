/*
 * Works off the empties postings that documents still owe, from a table holding one row per
 * document id and type. Set writes a row, Clear and Settle remove it, and CompleteAll, registered
 * with DueWork, walks the rows that are left. For each row it first deletes the inventory entries
 * recorded there, then saves the document again if its header is still stored. The row is the
 * shared state throughout: whether it is still there afterwards decides if the work is reported as
 * done or left.
 */
#include "vodezazeduvaz/purchasesaddons/PurchaseDuePostings.h"

#include <exception>
#include <optional>

#include "erp/core/HostEnums.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tbges/DueWork.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTransaction.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TVuotiAcqDaRegistrare.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"
#include "vodezazeduvaz/purchasesaddons/RegistrazioneMagazzinoVuoti.h"

namespace cratespurchaseshooks {

namespace {

std::string DueTable() {
    return cratestables::TVuotiAcqDaRegistrare::GetStaticName();
}

// The document of a grid's type, and how its header is found.
struct DueDocument {
    // The stored mark's DocType is matched against this value.
    DWORD docType;
    const char* documentNamespace;
    // True takes the header from TSaleDoc by SaleDocId, false from TPurchaseDoc by PurchaseDocId.
    bool isReturn;
};

// A type absent from this list can be neither looked up nor saved again: its mark stays and
// CompleteAll reports it as left.
constexpr DueDocument kDueDocuments[] = {
    {erp::enums::PurchaseDocBillOfLading, "ERP.Purchases.Documents.BillOfLading", false},
    {erp::enums::PurchaseDocInvoice, "ERP.Purchases.Documents.Invoice", false},
    {erp::enums::PurchaseDocCreditNote, "ERP.Purchases.Documents.CreditNote", false},
    {VUOTI_ACQ_DOCTYPE_RETURN_SUPP, "ERP.Sales.Documents.ReturnToSupplier", true},
};

// The pointer leads into the static table, so it stays valid and the caller does not own it; null
// means the type is not listed.
const DueDocument* DueDocumentOf(DWORD docType) {
    for (const DueDocument& document : kDueDocuments)
        if (document.docType == docType) return &document;
    return nullptr;
}

// Purchase and sale headers number their ids in separate tables, so the document's kind has to
// choose the table before the id means anything.
bool IsStored(SqlConnection& connection, const DueDocument& document, long id) {
    const std::string sql =
        document.isReturn ? std::string("SELECT 1 FROM ") + erp::TSaleDoc::GetStaticName() +
                                " WHERE SaleDocId = ?"
                          : std::string("SELECT 1 FROM ") + erp::TPurchaseDoc::GetStaticName() +
                                " WHERE PurchaseDocId = ?";
    return !connection.Query(sql, {static_cast<long long>(id)}).empty();
}

// The callback puts the key into the master record of the document that DueWork opens; CompleteAll
// reads a non-empty result as the reason for failure.
std::string SaveAgain(const DueDocument& document, long id) {
    return DueWork::SaveAgain(document.documentNamespace, [&](CAbstractFormDoc& host) {
        // A host without a master gives a null record; both casts below then fail and the callback
        // returns false.
        SqlRecord* record = host.GetMaster() ? host.GetMaster()->GetRecord() : nullptr;
        // The record's class and the expected kind must agree, otherwise the id would be written
        // as the key of a different kind of document.
        if (auto* sale = dynamic_cast<erp::TSaleDoc*>(record); sale && document.isReturn) {
            sale->SaleDocId = id;
            return true;
        }
        if (auto* purchase = dynamic_cast<erp::TPurchaseDoc*>(record);
            purchase && !document.isReturn) {
            purchase->PurchaseDocId = id;
            return true;
        }
        return false;
    });
}

// The entries a deletion recorded, deleted in one transaction; the mark then goes, or only
// loses them where a document stored under the same id still owes its own postings.
std::string ForgetEntries(PurchaseDuePostings& due, SqlConnection& connection,
                          const PurchaseDuePostings::Mark& mark, bool stored) {
    // The deletions and the change to the mark share this transaction, so the mark cannot lose its
    // entry ids while the entries survive.
    SqlTransaction transaction(connection);
    if (!transaction.IsOpen()) return "no transaction can be started";
    try {
        if (const std::string failure = PurchaseDuePostings::DeleteEntries(mark); !failure.empty())
            return failure;
        // Set with dropEntries writes zeros over the three ids: a row holding 57, 0, 81 stays as
        // 0, 0, 0 and goes on marking the stored document's own postings. Without a stored
        // document the whole row goes.
        if (stored)
            due.Set({mark.documentId, mark.docType}, true);
        else
            due.Clear(mark.documentId, mark.docType);
        transaction.Commit();
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Entry ids are reused too: an id a stored grid links is a living document's entry.
bool IsLinked(long entryId) {
    // The same id is bound three times because an entry may be linked through any of the three
    // columns.
    SqlConnection* connection = AfxGetDefaultSqlConnection();
    const long long id = entryId;
    return connection &&
           !connection
                ->Query(std::string("SELECT 1 FROM ") +
                            cratestables::TGrigliaVuotiAcq::GetStaticName() +
                            " WHERE Delivery_Id = ? OR Return_Id = ? OR OneWay_Id = ?",
                        {id, id, id})
                .empty();
}

// Zero stands for no entry, so a mark left by a plain save answers false and needs no deletion.
bool HasEntries(const PurchaseDuePostings::Mark& mark) {
    return mark.deliveryId != 0 || mark.returnId != 0 || mark.oneWayId != 0;
}

// Constructed during static initialization, this hands the address of CompleteAll to DueWork under
// the given name.
const DueWork::Registration kRegistration("Calicore.VodezAzeduvaz.PurchasesAddOns.DuePostings",
                                          &PurchaseDuePostings::CompleteAll);

}  // namespace

// Ids are reused: a new document may take the id of a deleted one whose entries are still owed,
// and those stay recorded until they are deleted.
void PurchaseDuePostings::Set(const Mark& mark, bool dropEntries) {
    // The bare column is the stored value and "excluded" the new one. Without dropEntries a stored
    // 57 stays whatever comes in, while a stored 0 becomes NULL and gives way to a new 81. With
    // dropEntries the new value replaces the stored one, zero included.
    const std::string keep = dropEntries ? "excluded.%" : "COALESCE(NULLIF(%, 0), excluded.%)";
    std::string update;
    // Builds one assignment per link column, such as "Delivery_Id = COALESCE(NULLIF(Delivery_Id,
    // 0), excluded.Delivery_Id)". The column names contain no percent sign, so the replacement
    // loop ends.
    for (const char* column : {"Delivery_Id", "Return_Id", "OneWay_Id"}) {
        std::string value = keep;
        for (size_t at = value.find('%'); at != std::string::npos; at = value.find('%'))
            value.replace(at, 1, column);
        update += std::string(update.empty() ? "" : ", ") + column + " = " + value;
    }
    // The conflict clause needs a unique index on Document_Id and DocType; it is what makes a
    // second mark update the row instead of adding another.
    m_Connection.Execute(
        "INSERT INTO " + DueTable() +
            " (Document_Id, DocType, Delivery_Id, Return_Id, OneWay_Id) "
            "VALUES (?, ?, ?, ?, ?) ON CONFLICT (Document_Id, DocType) DO UPDATE SET " +
            update,
        {static_cast<long long>(mark.documentId), static_cast<long long>(mark.docType),
         static_cast<long long>(mark.deliveryId), static_cast<long long>(mark.returnId),
         static_cast<long long>(mark.oneWayId)});
}

// Opens no transaction of its own, so ForgetEntries can run it inside the one that deletes the
// entries.
void PurchaseDuePostings::Clear(long documentId, DWORD docType) {
    m_Connection.Execute("DELETE FROM " + DueTable() + " WHERE Document_Id = ? AND DocType = ?",
                         {static_cast<long long>(documentId), static_cast<long long>(docType)});
}

// Stops at the first refusal, when earlier ids may already be deleted, so callers wrap it in a
// transaction and leave without committing on failure. An entry that a stored grid links is passed
// over and does not count as a failure.
std::string PurchaseDuePostings::DeleteEntries(const Mark& mark) {
    for (const long id : {mark.deliveryId, mark.returnId, mark.oneWayId})
        if (id != 0 && !IsLinked(id) &&
            !RegistrazioneMagazzinoVuoti::DeleteEntry(nullptr, DataLng(id)))
            return "its inventory entry " + std::to_string(id) + " cannot be deleted";
    return "";
}

// Reads the whole table through Marks and returns a copy, which stays usable after the row is
// cleared.
std::optional<PurchaseDuePostings::Mark> PurchaseDuePostings::Find(long documentId, DWORD docType) {
    for (const Mark& mark : Marks())
        if (mark.documentId == documentId && mark.docType == docType) return mark;
    return std::nullopt;
}

// A document without a mark owes nothing and gives true.
bool PurchaseDuePostings::Settle(long documentId, DWORD docType) {
    const std::optional<Mark> mark = Find(documentId, docType);
    if (!mark) return true;
    if (HasEntries(*mark)) {
        SqlTransaction transaction(m_Connection);
        if (!transaction.IsOpen()) return false;
        try {
            if (!DeleteEntries(*mark).empty()) return false;
            transaction.Commit();
        } catch (const std::exception&) {
            return false;
        }
    }
    // Reached once the deletions are committed or when there were none; each failure above returns
    // earlier and so keeps the mark for another attempt.
    Clear(documentId, docType);
    return true;
}

bool PurchaseDuePostings::IsMarked(long documentId, DWORD docType) {
    return !m_Connection
                .Query("SELECT 1 FROM " + DueTable() + " WHERE Document_Id = ? AND DocType = ?",
                       {static_cast<long long>(documentId), static_cast<long long>(docType)})
                .empty();
}

// The selected columns must keep the order of Mark's fields, because each row is read by position
// into an aggregate.
std::vector<PurchaseDuePostings::Mark> PurchaseDuePostings::Marks() {
    std::vector<Mark> marks;
    for (const auto& row :
         m_Connection.Query("SELECT Document_Id, DocType, Delivery_Id, Return_Id, OneWay_Id FROM " +
                            DueTable() + " ORDER BY DocType, Document_Id"))
        marks.push_back({static_cast<long>(std::get<long long>(row[0])),
                         static_cast<DWORD>(std::get<long long>(row[1])),
                         static_cast<long>(std::get<long long>(row[2])),
                         static_cast<long>(std::get<long long>(row[3])),
                         static_cast<long>(std::get<long long>(row[4]))});
    return marks;
}

// Takes each mark independently: a failure is noted in its line and the loop goes on with the
// next.
DueWork::Outcome PurchaseDuePostings::CompleteAll() {
    SqlConnection* connection = AfxGetDefaultSqlConnection();
    if (!connection) return {};
    DueWork::Outcome outcome;
    PurchaseDuePostings due(*connection);
    // The marks are a snapshot taken before the loop, so rows deleted while it runs do not disturb
    // it.
    for (const Mark& mark : due.Marks()) {
        const DueDocument* document = DueDocumentOf(mark.docType);
        std::string reason;
        if (!document)
            reason = "no document of its type";
        else {
            // The entries of a deleted document go first, whatever now holds its id.
            const bool stored = IsStored(*connection, *document, mark.documentId);
            // For a deleted document this step finishes the work: with entry 57 recorded and no
            // header stored, 57 is deleted and the row cleared.
            if (HasEntries(mark)) reason = ForgetEntries(due, *connection, mark, stored);
            // A failed deletion holds back the save, so the recorded ids are still there for the
            // next run.
            if (reason.empty() && stored) reason = SaveAgain(*document, mark.documentId);
        }
        const std::string name = "purchase-side document " + std::to_string(mark.documentId) +
                                 " (DocType=" + std::to_string(mark.docType) + ")";
        // The table is asked again because an empty reason does not prove that the save posted; a
        // mark that is still there gets the general wording instead.
        if (due.IsMarked(mark.documentId, mark.docType))
            outcome.left.push_back("the empties postings of " + name + " are still due: " +
                                   (reason.empty() ? "the postings did not go through" : reason));
        else
            outcome.done.push_back("the empties postings of " + name +
                                   ", left due by an earlier run, are done now");
    }
    return outcome;
}

}  // namespace cratespurchaseshooks
