/*
 * Loads and keys the excise rows of a purchase document. OnDefineQuery declares the filter once,
 * OnPrepareQuery fills it from the current header, and OnPreparePrimaryKey writes the same id and
 * type into the rows, so that rows saved under a document are the ones its query finds again.
 */
#include "vodezazeduvaz/purchasesaddons/DBTAccisaDocumenti.h"

#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"

namespace cratespurchaseshooks {

using cratestables::TAccisaDocumenti;

IMPLEMENT_DYNAMIC(DBTAccisaDocumenti, DBTSlaveBuffered)

namespace {
// The purchase header a block of the document hangs from; null on another document.
const erp::DPurchaseDoc* PurchaseDocOf(const DBTObject& block) {
    return dynamic_cast<const erp::DPurchaseDoc*>(block.GetDocument());
}
}  // namespace

DBTAccisaDocumenti::DBTAccisaDocumenti(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TAccisaDocumenti), document, "AccisaDocumenti") {}

TAccisaDocumenti* DBTAccisaDocumenti::GetAccisa(int row) const {
    return dynamic_cast<TAccisaDocumenti*>(GetRow(row));
}

// P1 and P2 are the names OnPrepareQuery sets, and must match there. The id and type are fixed by
// the filter, so the order that shows is that of Line.
void DBTAccisaDocumenti::OnDefineQuery() {
    auto* rec = dynamic_cast<TAccisaDocumenti*>(GetRecord());
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P1");
    m_pTable->AddSortColumn(rec->Document_Id);
    m_pTable->AddFilterParam(rec->DocType, "P2");
    m_pTable->AddSortColumn(rec->DocType);
    m_pTable->AddSortColumn(rec->Line);
}

void DBTAccisaDocumenti::OnPrepareQuery() {
    const erp::DPurchaseDoc* document = PurchaseDocOf(*this);
    const erp::TPurchaseDoc* header = document ? document->GetHeader() : nullptr;
    // On another kind of document both parameters become zero, so no value is left over from an
    // earlier query.
    m_pTable->SetParamValue("P1", header ? header->PurchaseDocId : DataLng(0));
    m_pTable->SetParamValue("P2", document ? DataEnum(document->GetDocumentType()) : DataEnum(0));
}

void DBTAccisaDocumenti::OnPreparePrimaryKey(int, SqlRecord* record) {
    const erp::DPurchaseDoc* document = PurchaseDocOf(*this);
    auto* rec = dynamic_cast<TAccisaDocumenti*>(record);
    // Without a purchase header the record keeps the key it has.
    if (!document || !rec || !document->GetHeader()) return;
    // Only the part of the key shared by the document is written; Line is left to whoever fills
    // the row.
    rec->Document_Id = document->GetHeader()->PurchaseDocId;
    rec->DocType = DataEnum(document->GetDocumentType());
}

// Each excise line carries the number of its purchase line: two rows of one number clash.
DataObj* DBTAccisaDocumenti::GetDuplicateKeyPos(SqlRecord* record) {
    // Id and type are equal on all rows of a document, so Line is the field to point at for a
    // duplicate.
    auto* rec = dynamic_cast<TAccisaDocumenti*>(record);
    return rec ? &rec->Line : nullptr;
}

std::string DBTAccisaDocumenti::GetDuplicateKeyMsg(SqlRecord*) {
    return cwsprintf("Chiave duplicata nel record %s", TAccisaDocumenti::GetStaticName());
}

}  // namespace cratespurchaseshooks
