/*
 * Finds the shipping row of a purchase document by the document's id, which FindRecord keeps for
 * the overrides that build and fill the query.
 */
#include "erp/purchases/TRPurchaseDocShipping.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRPurchaseDocShipping, TableReader)

TRPurchaseDocShipping::TRPurchaseDocShipping(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TPurchaseDocShipping), document) {}

TableReader::FindResult TRPurchaseDocShipping::FindRecord(const DataLng& purchaseDocId) {
    m_PurchaseDocId = purchaseDocId;
    return TableReader::FindRecord();
}

TPurchaseDocShipping* TRPurchaseDocShipping::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TPurchaseDocShipping)),
              "TRPurchaseDocShipping::GetRecord");
    // The cast gives null for a record of another class, the case OnDefineQuery tests before using
    // it.
    return dynamic_cast<TPurchaseDocShipping*>(m_pRecord.get());
}

void TRPurchaseDocShipping::OnDefineQuery() {
    TPurchaseDocShipping* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    // The filter and its parameter are added separately, both on the same column; OnPrepareQuery
    // fills P1.
    m_pTable->AddFilterColumn(rec->PurchaseDocId);
    m_pTable->AddParam("P1", rec->PurchaseDocId);
}

void TRPurchaseDocShipping::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_PurchaseDocId);
}

bool TRPurchaseDocShipping::IsEmptyQuery() {
    return m_PurchaseDocId == 0;
}

}  // namespace erp
