#include "vodezazeduvaz/purchasesaddons/PurchaseDuePostings.h"

#include <exception>

#include "erp/core/HostEnums.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tbges/DueWork.h"
#include "tboledb/SqlConnection.h"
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
    DWORD docType;
    const char* documentNamespace;
    bool isReturn;
};

constexpr DueDocument kDueDocuments[] = {
    {erp::enums::PurchaseDocBillOfLading, "ERP.Purchases.Documents.BillOfLading", false},
    {erp::enums::PurchaseDocInvoice, "ERP.Purchases.Documents.Invoice", false},
    {erp::enums::PurchaseDocCreditNote, "ERP.Purchases.Documents.CreditNote", false},
    {VUOTI_ACQ_DOCTYPE_RETURN_SUPP, "ERP.Sales.Documents.ReturnToSupplier", true},
};

const DueDocument* DueDocumentOf(DWORD docType) {
    for (const DueDocument& document : kDueDocuments)
        if (document.docType == docType) return &document;
    return nullptr;
}

bool IsStored(SqlConnection& connection, const DueDocument& document, long id) {
    const std::string sql =
        document.isReturn ? std::string("SELECT 1 FROM ") + erp::TSaleDoc::GetStaticName() +
                                " WHERE SaleDocId = ?"
                          : std::string("SELECT 1 FROM ") + erp::TPurchaseDoc::GetStaticName() +
                                " WHERE PurchaseDocId = ?";
    return !connection.Query(sql, {static_cast<long long>(id)}).empty();
}

std::string SaveAgain(const DueDocument& document, long id) {
    return DueWork::SaveAgain(document.documentNamespace, [&](CAbstractFormDoc& host) {
        SqlRecord* record = host.GetMaster() ? host.GetMaster()->GetRecord() : nullptr;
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

// The entries of a document that is gone, deleted with its mark in one transaction.
std::string ForgetGone(PurchaseDuePostings& due, SqlConnection& connection,
                       const PurchaseDuePostings::Mark& mark) {
    if (!connection.BeginTransaction()) return "no transaction can be started";
    try {
        for (const long id : {mark.deliveryId, mark.returnId, mark.oneWayId})
            if (id != 0 && !RegistrazioneMagazzinoVuoti::DeleteEntry(nullptr, DataLng(id))) {
                connection.Rollback();
                return "its inventory entry " + std::to_string(id) + " cannot be deleted";
            }
        due.Clear(mark.documentId, mark.docType);
        connection.Commit();
        return "";
    } catch (const std::exception& e) {
        connection.Rollback();
        return e.what();
    }
}

const DueWork::Registration kRegistration("Calicore.VodezAzeduvaz.PurchasesAddOns.DuePostings",
                                          &PurchaseDuePostings::CompleteAll);

}  // namespace

void PurchaseDuePostings::Set(const Mark& mark) {
    Clear(mark.documentId, mark.docType);
    m_Connection.Execute(
        "INSERT INTO " + DueTable() +
            " (Document_Id, DocType, Delivery_Id, Return_Id, OneWay_Id) "
            "VALUES (?, ?, ?, ?, ?)",
        {static_cast<long long>(mark.documentId), static_cast<long long>(mark.docType),
         static_cast<long long>(mark.deliveryId), static_cast<long long>(mark.returnId),
         static_cast<long long>(mark.oneWayId)});
}

void PurchaseDuePostings::Clear(long documentId, DWORD docType) {
    m_Connection.Execute("DELETE FROM " + DueTable() + " WHERE Document_Id = ? AND DocType = ?",
                         {static_cast<long long>(documentId), static_cast<long long>(docType)});
}

bool PurchaseDuePostings::IsMarked(long documentId, DWORD docType) {
    return !m_Connection
                .Query("SELECT 1 FROM " + DueTable() + " WHERE Document_Id = ? AND DocType = ?",
                       {static_cast<long long>(documentId), static_cast<long long>(docType)})
                .empty();
}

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

std::vector<std::string> PurchaseDuePostings::CompleteAll() {
    SqlConnection* connection = AfxGetDefaultSqlConnection();
    if (!connection) return {};
    std::vector<std::string> left;
    PurchaseDuePostings due(*connection);
    for (const Mark& mark : due.Marks()) {
        const DueDocument* document = DueDocumentOf(mark.docType);
        std::string reason;
        if (!document)
            reason = "no document of its type";
        else if (!IsStored(*connection, *document, mark.documentId))
            reason = ForgetGone(due, *connection, mark);
        else
            reason = SaveAgain(*document, mark.documentId);
        if (due.IsMarked(mark.documentId, mark.docType))
            left.push_back("the empties postings of purchase-side document " +
                           std::to_string(mark.documentId) +
                           " (DocType=" + std::to_string(mark.docType) + ") are still due: " +
                           (reason.empty() ? "the postings did not go through" : reason));
    }
    return left;
}

}  // namespace cratespurchaseshooks
