/*
 * Searches all sale orders by number, with no filter on their delivered or invoiced state. The
 * query is defined from the link's record and then prepared with the searched value, both in
 * BY_CODE mode.
 */
#include "erp/sales/HKLSalesOrder.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLSalesOrder, HotKeyLink)

HKLSalesOrder::HKLSalesOrder()
    : HotKeyLink(RUNTIME_CLASS(TSalesOrder), "ERP.Sales.Documents.SaleOrder") {}

TSalesOrder* HKLSalesOrder::GetRecord() const {
    TB_ASSERT(m_pRecord && m_pRecord->IsKindOf(RUNTIME_CLASS(TSalesOrder)),
              "HKLSalesOrder::GetRecord");
    return dynamic_cast<TSalesOrder*>(m_pRecord.get());
}

DataObj* HKLSalesOrder::GetDataObj() const {
    TSalesOrder* rec = GetRecord();
    return rec ? &rec->OrderNo : nullptr;
}

std::string HKLSalesOrder::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TSalesOrder*>(record);
    if (!rec) return {};
    return rec->OrderNo.GetString() + " " + rec->OrderDate.FormatData() + " " +
           rec->CustSupp.GetString();
}

void HKLSalesOrder::OnDefineQuery(SelectionType selectionType) {
    TSalesOrder* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->OrderNo, rec->CustSupp, selectionType, ComboQuery::BY_CODE);
    // The descending id settles equal numbers in favour of the highest id. It follows
    // DefineCodeQuery so that it ranks behind any sorting added there.
    m_pTable->AddSortColumn(rec->SaleOrdId, true);
}

void HKLSalesOrder::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    PrepareCodeQuery(value, selectionType, ComboQuery::BY_CODE, "HKLSalesOrder::OnPrepareQuery");
}

}  // namespace erp
