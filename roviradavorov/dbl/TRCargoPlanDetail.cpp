/*
 * Looks for cargo-plan lines by sale order. FindRecord stores the order's id, and OnPrepareQuery
 * passes it to the parameter that OnDefineQuery put in the filter.
 */
#include "roviradavorov/dbl/TRCargoPlanDetail.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace haultables {

IMPLEMENT_DYNAMIC(TRCargoPlanDetail, TableReader)

TRCargoPlanDetail::TRCargoPlanDetail(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TCargoPlanDetail), document) {}

TableReader::FindResult TRCargoPlanDetail::FindRecord(const DataLng& saleOrdId) {
    m_SaleOrd_Id = saleOrdId;
    return TableReader::FindRecord();
}

TCargoPlanDetail* TRCargoPlanDetail::GetRecord() const {
    return RecordAs<TCargoPlanDetail>("TRCargoPlanDetail::GetRecord");
}

void TRCargoPlanDetail::OnDefineQuery() {
    TCargoPlanDetail* rec = GetRecord();
    m_pTable->SelectAll();
    // Filters on the order alone, so an order with several plan lines matches several rows.
    m_pTable->AddFilterParam(rec->SaleOrd_Id, "P1", "");
}

void TRCargoPlanDetail::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_SaleOrd_Id);
}

}  // namespace haultables
