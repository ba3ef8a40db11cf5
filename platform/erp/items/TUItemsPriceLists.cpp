/*
 * Finds one price row for updating by item, list, start date and quantity. FindRecord stores the
 * key, and the overrides match it in full, where TRItemsPriceLists looks for the best row within
 * limits.
 */
#include "erp/items/TUItemsPriceLists.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TUItemsPriceLists, TableUpdater)

TUItemsPriceLists::TUItemsPriceLists(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TItemsPriceLists), document, messages) {}

TableReader::FindResult TUItemsPriceLists::FindRecord(const DataStr& item, const DataStr& priceList,
                                                      const DataDate& validFrom, const DataQty& qty,
                                                      bool lock) {
    m_Item = item;
    m_PriceList = priceList;
    m_ValidFrom = validFrom;
    m_Qty = qty;
    return TableUpdater::FindRecord(lock);
}

TItemsPriceLists* TUItemsPriceLists::GetRecord() const {
    return RecordAs<TItemsPriceLists>("TUItemsPriceLists::GetRecord");
}

void TUItemsPriceLists::OnDefineQuery() {
    TItemsPriceLists* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Item, "P1");
    m_pTable->AddFilterParam(rec->PriceList, "P2");
    // Start date and quantity are parts of the key here: asking for 15 does not find the row from
    // 10, which the reader could return.
    m_pTable->AddFilterParam(rec->ValidFrom, "P3");
    m_pTable->AddFilterParam(rec->Qty, "P4");
}

void TUItemsPriceLists::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
    m_pTable->SetParamValue("P2", m_PriceList);
    m_pTable->SetParamValue("P3", m_ValidFrom);
    // The quantity goes in as given, without the epsilon the reader adds to its upper limit.
    m_pTable->SetParamValue("P4", m_Qty);
}

bool TUItemsPriceLists::IsEmptyQuery() {
    return m_Item.IsEmpty() || m_PriceList.IsEmpty();
}

}  // namespace erp
