/*
 * Searches the lines of sale orders by position or by description, within one order when its id is
 * set. OnDefineQuery and OnPrepareQuery must branch alike: P1 is the order, while P2 is the
 * position or the description depending on the selection type.
 */
#include "erp/sales/HKLSaleOrdDetails.h"

#include "tbgeneric/DataInt.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLSaleOrdDetails, HotKeyLink)

HKLSaleOrdDetails::HKLSaleOrdDetails()
    : HotKeyLink(RUNTIME_CLASS(TSaleOrdDetails), "ERP.Sales.Documents.SaleOrder") {}

TSaleOrdDetails* HKLSaleOrdDetails::GetRecord() const {
    TB_ASSERT(m_pRecord && m_pRecord->IsKindOf(RUNTIME_CLASS(TSaleOrdDetails)),
              "HKLSaleOrdDetails::GetRecord");
    return dynamic_cast<TSaleOrdDetails*>(m_pRecord.get());
}

DataObj* HKLSaleOrdDetails::GetDataObj() const {
    TSaleOrdDetails* rec = GetRecord();
    return rec ? &rec->Line : nullptr;
}

std::string HKLSaleOrdDetails::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TSaleOrdDetails*>(record);
    if (!rec) return {};
    return rec->Line.FormatData() + " " + rec->Item.GetString() + " " +
           rec->Description.GetString();
}

void HKLSaleOrdDetails::OnDefineQuery(SelectionType selectionType) {
    TSaleOrdDetails* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    if (!m_SaleOrdId.IsEmpty()) {
        m_pTable->AddFilterColumn(rec->SaleOrdId);
        m_pTable->AddParam("P1", rec->SaleOrdId);
    }
    if (selectionType == DIRECT_ACCESS) {
        m_pTable->AddFilterColumn(rec->Line);
        m_pTable->AddParam("P2", rec->Line);
    } else if (selectionType == LOWER_BUTTON) {
        m_pTable->AddFilterLike(rec->Description);
        m_pTable->AddParam("P2", rec->Description);
    }
    // Without a chosen order the same position can occur in many orders, so the order id sorts
    // first and keeps each order's lines together.
    m_pTable->AddSortColumn(rec->SaleOrdId);
    m_pTable->AddSortColumn(rec->Line);
}

void HKLSaleOrdDetails::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    if (!m_SaleOrdId.IsEmpty()) m_pTable->SetParamValue("P1", m_SaleOrdId);
    // The order parameter is already set by now; a missing value only leaves P2 untouched.
    if (!value) return;
    if (selectionType == DIRECT_ACCESS) {
        DataInt line;
        line.Assign(*value);
        m_pTable->SetParamValue("P2", line);
    } else if (selectionType == LOWER_BUTTON) {
        m_pTable->SetParamLike("P2", *value);
    }
}

}  // namespace erp
