/*
 * Finds one line of a purchase document by a two-part key. FindRecord stores the key,
 * OnDefineQuery sets the filters and OnPrepareQuery fills in their values.
 */
#include "erp/purchases/TRPurchaseDocDetail.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRPurchaseDocDetail, TableReader)

TRPurchaseDocDetail::TRPurchaseDocDetail(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TPurchaseDocDetail), document) {}

TableReader::FindResult TRPurchaseDocDetail::FindRecord(const DataLng& purchaseDocId,
                                                        const DataInt& line) {
    m_PurchaseDocId = purchaseDocId;
    m_Line = line;
    return TableReader::FindRecord();
}

TPurchaseDocDetail* TRPurchaseDocDetail::GetRecord() const {
    return RecordAs<TPurchaseDocDetail>("TRPurchaseDocDetail::GetRecord");
}

void TRPurchaseDocDetail::OnDefineQuery() {
    TPurchaseDocDetail* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->PurchaseDocId, "P1");
    // The parameter names tie this method to OnPrepareQuery: a name changed here must change there
    // too.
    m_pTable->AddFilterParam(rec->Line, "P2");
}

void TRPurchaseDocDetail::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_PurchaseDocId);
    m_pTable->SetParamValue("P2", m_Line);
}

bool TRPurchaseDocDetail::IsEmptyQuery() {
    // The document id alone decides; a line number of 0 is still looked up.
    return m_PurchaseDocId == 0;
}

}  // namespace erp
