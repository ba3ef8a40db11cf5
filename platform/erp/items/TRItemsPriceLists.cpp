/*
 * Picks the price that applies to an item in a list on a date for a quantity. FindRecord stores
 * the four values, and the overrides turn them into two exact filters, two upper limits and a sort
 * order.
 */
#include "erp/items/TRItemsPriceLists.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRItemsPriceLists, RowsetReader)

TRItemsPriceLists::TRItemsPriceLists(CBaseDocument* document)
    : RowsetReader(RUNTIME_CLASS(TItemsPriceLists), document) {}

TableReader::FindResult TRItemsPriceLists::FindRecord(const DataStr& item, const DataStr& priceList,
                                                      const DataDate& date, const DataQty& qty) {
    m_Item = item;
    m_PriceList = priceList;
    m_Date = date;
    m_Qty = qty;
    return TableReader::FindRecord();
}

TItemsPriceLists* TRItemsPriceLists::GetRecord() const {
    return RecordAs<TItemsPriceLists>("TRItemsPriceLists::GetRecord");
}

void TRItemsPriceLists::OnDefineQuery() {
    TItemsPriceLists* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Item, "P1");
    m_pTable->AddFilterParam(rec->PriceList, "P2");
    m_pTable->AddFilterParam(rec->ValidFrom, "P3", "<=");
    m_pTable->AddFilterParam(rec->Qty, "P4", "<=");
    // The date outranks the quantity. With rows from 1 January for 10 and from 1 March for 1, a
    // request on 15 March for 12 meets the March row first, though the January one has the higher
    // quantity.
    m_pTable->AddSortColumn(rec->ValidFrom, true);
    m_pTable->AddSortColumn(rec->Qty, true);
}

void TRItemsPriceLists::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
    m_pTable->SetParamValue("P2", m_PriceList);
    m_pTable->SetParamValue("P3", m_Date);
    // The epsilon lets a quantity computed as 11.9999999 reach the price from 12.
    m_pTable->SetParamValue("P4", DataQty(m_Qty.GetValue() + DataQty::Epsilon));
}

bool TRItemsPriceLists::IsEmptyQuery() {
    // Date and quantity are limits and aren't tested here.
    return m_Item.IsEmpty() || m_PriceList.IsEmpty();
}

}  // namespace erp
