/*
 * Finds one purchase document header by its id, through a parameterised query that the base reader
 * runs with the overrides below.
 */
#include "erp/purchases/TRPurchaseDoc.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRPurchaseDoc, TableReader)

TRPurchaseDoc::TRPurchaseDoc(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TPurchaseDoc), document) {}

TableReader::FindResult TRPurchaseDoc::FindRecord(const DataLng& purchaseDocId) {
    // Stored before the base call, because the overrides read the key from the member and receive
    // no argument.
    m_PurchaseDocId = purchaseDocId;
    return TableReader::FindRecord();
}

TPurchaseDoc* TRPurchaseDoc::GetRecord() const {
    return RecordAs<TPurchaseDoc>("TRPurchaseDoc::GetRecord");
}

void TRPurchaseDoc::OnDefineQuery() {
    TPurchaseDoc* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->PurchaseDocId, "P1");
}

void TRPurchaseDoc::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_PurchaseDocId);
}

bool TRPurchaseDoc::IsEmptyQuery() {
    return m_PurchaseDocId == 0;
}

}  // namespace erp
