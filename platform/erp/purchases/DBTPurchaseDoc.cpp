/*
 * Reads and stores the header row of a purchase document and gives a new one its keys. The query
 * matches both the id and the document type, so an id held by another type finds no row. Before
 * storing, a zero id is filled from NextId and an empty number from the sales numbering; a header
 * without a supplier is refused.
 */
#include "erp/purchases/DBTPurchaseDoc.h"

#include <limits>
#include <stdexcept>
#include <variant>

#include "erp/purchases/DPurchaseDoc.h"
#include "erp/sales/SalesNumbering.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTPurchaseDoc, DBTMaster)

DBTPurchaseDoc::DBTPurchaseDoc(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TPurchaseDoc), document, "PurchaseDoc") {}

TPurchaseDoc* DBTPurchaseDoc::GetPurchaseDoc() const {
    return dynamic_cast<TPurchaseDoc*>(GetRecord());
}

// Adds one to the highest stored id, counted over every document type. With 41 as the highest it
// gives 42; on an empty table COALESCE turns the null into 0, which gives 1. The id is not
// reserved until the row is stored.
std::int32_t DBTPurchaseDoc::NextId() const {
    const TPurchaseDoc doc;
    SqlConnection* connection = GetDocument()->GetUpdatableSqlSession()->GetSqlConnection();
    const auto rows =
        connection->Query("SELECT COALESCE(MAX(" + doc.GetColumnName(&doc.PurchaseDocId) +
                          "), 0) + 1 FROM " + TPurchaseDoc::GetStaticName());
    const auto* next = rows.empty() ? nullptr : std::get_if<long long>(&rows.front().front());
    if (!next) return 1;
    // The result is read as a 64-bit value, so an id above 2147483647 is caught before the cast
    // narrows it.
    if (*next > std::numeric_limits<std::int32_t>::max())
        throw std::runtime_error("The purchase documents have reached the highest id");
    return static_cast<std::int32_t>(*next);
}

void DBTPurchaseDoc::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetPurchaseDoc()->PurchaseDocId, "P1");
    m_pTable->AddFilterParam(GetPurchaseDoc()->DocumentType, "P2");
}

void DBTPurchaseDoc::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetPurchaseDoc()->PurchaseDocId);
    const auto* document = dynamic_cast<const DPurchaseDoc*>(GetDocument());
    m_pTable->SetParamValue("P2", DataEnum(document ? document->GetDocumentType() : 0));
}

void DBTPurchaseDoc::OnPreparePrimaryKey() {
    TPurchaseDoc* doc = GetPurchaseDoc();
    // Inside the save's transaction, which holds the write lock: the id taken here is final.
    if (doc->PurchaseDocId == 0) doc->PurchaseDocId = NextId();
    // A document typed without a number takes the next of its type and fiscal year.
    if (doc->DocNo.IsEmpty() && !doc->DocumentDate.IsEmpty())
        doc->DocNo = std::to_string(
            SalesNumbering::Take(doc->DocumentType, doc->DocumentDate, GetDocument()));
}

bool DBTPurchaseDoc::OnCheckPrimaryKey() {
    if (GetPurchaseDoc()->Supplier.IsEmpty()) {
        SetError("The purchase document has no supplier", &GetPurchaseDoc()->Supplier);
        return false;
    }
    return true;
}

void DBTPurchaseDoc::OnDisableControlsForAddNew() {
    GetPurchaseDoc()->PurchaseDocId.SetReadOnly();
}

void DBTPurchaseDoc::OnDisableControlsForEdit() {
    GetPurchaseDoc()->PurchaseDocId.SetReadOnly();
}

// Lets values set after the first write, such as the inventory entry's id, reach the table.
void DBTPurchaseDoc::StoreHeaderAgain() {
    if (!IsReadOnly()) Update(*GetRecord());
}

}  // namespace erp
