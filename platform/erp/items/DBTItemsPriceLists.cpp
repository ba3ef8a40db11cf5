/*
 * Reads and keys the sale price rows of the document's item. The query takes the item from the
 * master record and OnPreparePrimaryKey writes it into a row, which keeps loading and saving on
 * the same item. The getter without a row gives the prototype used to define the query, the one
 * with a row gives a record of the grid.
 */
#include "erp/items/DBTItemsPriceLists.h"

#include "erp/items/TItem.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTItemsPriceLists, DBTSlaveBuffered)

DBTItemsPriceLists::DBTItemsPriceLists(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TItemsPriceLists), document, "ItemsPriceLists") {}

TItemsPriceLists* DBTItemsPriceLists::GetItemsPriceLists() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TItemsPriceLists)),
              "DBTItemsPriceLists::GetItemsPriceLists");
    return dynamic_cast<TItemsPriceLists*>(GetRecord());
}

TItemsPriceLists* DBTItemsPriceLists::GetItemsPriceLists(int row) const {
    return dynamic_cast<TItemsPriceLists*>(GetRow(row));
}

void DBTItemsPriceLists::OnDefineQuery() {
    TItemsPriceLists* prototype = GetItemsPriceLists();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(prototype->Item, "P1");
    // The order of these calls is the sort order: the rows of one list stand together, by start
    // date, and within a date by quantity, so 1 comes before 10.
    m_pTable->AddSortColumn(prototype->PriceList);
    m_pTable->AddSortColumn(prototype->ValidFrom);
    m_pTable->AddSortColumn(prototype->Qty);
}

void DBTItemsPriceLists::OnPrepareQuery() {
    auto* item = dynamic_cast<TItem*>(GetMasterRecord());
    m_pTable->SetParamValue("P1", item ? item->Item : DataStr());
}

void DBTItemsPriceLists::OnPreparePrimaryKey(int, SqlRecord* record) {
    auto* price = dynamic_cast<TItemsPriceLists*>(record);
    auto* item = dynamic_cast<TItem*>(GetMasterRecord());
    if (price && item) price->Item = item->Item;
}

DataObj* DBTItemsPriceLists::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* price = dynamic_cast<TItemsPriceLists*>(record);
    // Only the list code is demanded. An empty start date or quantity is let through here.
    return price && price->PriceList.IsEmpty() ? &price->PriceList : nullptr;
}

}  // namespace erp
