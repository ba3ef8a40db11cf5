/*
 * Ties one excise payment row to the open purchase document, reading the id from its header and
 * the type from the document itself. The query and the key step use the same pair, so the row
 * saved is the row read back. Each step first checks that the document is an erp::DPurchaseDoc and
 * does nothing on another kind.
 */
#include "vodezazeduvaz/purchasesaddons/DBTVersamentoAccisa.h"

#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"

namespace cratespurchaseshooks {

using cratestables::TVersamentoAccisa;

IMPLEMENT_DYNAMIC(DBTVersamentoAccisa, DBTSlave)

DBTVersamentoAccisa::DBTVersamentoAccisa(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TVersamentoAccisa), document, "VersamentoAccisa") {}

TVersamentoAccisa* DBTVersamentoAccisa::GetVersamento() const {
    return dynamic_cast<TVersamentoAccisa*>(GetRecord());
}

void DBTVersamentoAccisa::OnDefineQuery() {
    if (!dynamic_cast<const erp::DPurchaseDoc*>(GetDocument())) return;
    TVersamentoAccisa* rec = GetVersamento();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P1");
    m_pTable->AddSortColumn(rec->Document_Id);
    m_pTable->AddFilterParam(rec->DocType, "P2");
    m_pTable->AddSortColumn(rec->DocType);
}

// The test repeats the one in OnDefineQuery: on another kind of document P1 and P2 were never
// declared, so they must not be set. A missing header searches for id 0.
void DBTVersamentoAccisa::OnPrepareQuery() {
    const auto* document = dynamic_cast<const erp::DPurchaseDoc*>(GetDocument());
    if (!document) return;
    const erp::TPurchaseDoc* header = document->GetHeader();
    m_pTable->SetParamValue("P1", header ? header->PurchaseDocId : DataLng(0));
    m_pTable->SetParamValue("P2", DataEnum(document->GetDocumentType()));
}

void DBTVersamentoAccisa::OnPreparePrimaryKey() {
    const auto* document = dynamic_cast<const erp::DPurchaseDoc*>(GetDocument());
    TVersamentoAccisa* rec = GetVersamento();
    if (!document || !rec || !document->GetHeader()) return;
    rec->Document_Id = document->GetHeader()->PurchaseDocId;
    rec->DocType = DataEnum(document->GetDocumentType());
}

}  // namespace cratespurchaseshooks
