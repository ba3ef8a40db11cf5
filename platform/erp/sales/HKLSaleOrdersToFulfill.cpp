/*
 * Searches sale orders by number among those neither delivered nor invoiced. OnDefineQuery adds
 * the two flag filters before the number search, and OnPrepareQuery binds both flags to false on
 * each run.
 */
#include "erp/sales/HKLSaleOrdersToFulfill.h"

#include "tbgeneric/DataBool.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLSaleOrdersToFulfill, HotKeyLink)

HKLSaleOrdersToFulfill::HKLSaleOrdersToFulfill()
    : HotKeyLink(RUNTIME_CLASS(TSalesOrder), "ERP.Sales.Documents.SaleOrder") {}

TSalesOrder* HKLSaleOrdersToFulfill::GetRecord() const {
    TB_ASSERT(m_pRecord && m_pRecord->IsKindOf(RUNTIME_CLASS(TSalesOrder)),
              "HKLSaleOrdersToFulfill::GetRecord");
    return dynamic_cast<TSalesOrder*>(m_pRecord.get());
}

DataObj* HKLSaleOrdersToFulfill::GetDataObj() const {
    TSalesOrder* rec = GetRecord();
    return rec ? &rec->OrderNo : nullptr;
}

std::string HKLSaleOrdersToFulfill::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TSalesOrder*>(record);
    if (!rec) return {};
    return rec->OrderNo.GetString() + " " + rec->OrderDate.FormatData() + " " +
           rec->CustSupp.GetString();
}

void HKLSaleOrdersToFulfill::OnDefineQuery(SelectionType selectionType) {
    TSalesOrder* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    // The flags are filtered for every selection type, so typing the exact number of a delivered
    // or invoiced order does not find it either.
    m_pTable->AddFilterColumn(rec->Delivered);
    m_pTable->AddParam("Delivered", rec->Delivered);
    m_pTable->AddFilterColumn(rec->Invoiced);
    m_pTable->AddParam("Invoiced", rec->Invoiced);
    DefineCodeQuery(rec->OrderNo, rec->CustSupp, selectionType, ComboQuery::BY_CODE);
    // Of two orders of one number, the latest is found first.
    m_pTable->AddSortColumn(rec->SaleOrdId, true);
}

void HKLSaleOrdersToFulfill::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    // The values are bound here as constants, not read from the link's record, whose flags hold
    // whatever was last loaded.
    m_pTable->SetParamValue("Delivered", DataBool(false));
    m_pTable->SetParamValue("Invoiced", DataBool(false));
    PrepareCodeQuery(value, selectionType, ComboQuery::BY_CODE,
                     "HKLSaleOrdersToFulfill::OnPrepareQuery");
}

}  // namespace erp
