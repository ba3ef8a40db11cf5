/*
 * Keeps the single loan row that accompanies an item, keyed by the item's code. OnDefineQuery
 * declares the filter and OnPrepareQuery gives it the current item's value, while
 * OnPreparePrimaryKey copies the code and description from the item into the row.
 */
#include "rizezudu/itemsaddons/DBTFreeLoanItems.h"

#include "erp/items/TItem.h"
#include "rizezudu/dbl/TFreeLoanItems.h"
#include "tboledb/SqlTable.h"

namespace lenditemshooks {

using lendtables::TFreeLoanItems;

IMPLEMENT_DYNAMIC(DBTFreeLoanItems, DBTSlave)

DBTFreeLoanItems::DBTFreeLoanItems(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TFreeLoanItems), document, "ArticoliRizezudu", true) {}

TFreeLoanItems* DBTFreeLoanItems::GetFreeLoanItems() const {
    return dynamic_cast<TFreeLoanItems*>(GetRecord());
}

erp::TItem* DBTFreeLoanItems::GetItem() const {
    return dynamic_cast<erp::TItem*>(GetMasterRecord());
}

void DBTFreeLoanItems::OnDefineQuery() {
    TFreeLoanItems* row = GetFreeLoanItems();
    m_pTable->SelectAll();
    // The name P1 must match the one OnPrepareQuery sets.
    m_pTable->AddFilterParam(row->Item, "P1");
    m_pTable->AddSortColumn(row->Item);
}

void DBTFreeLoanItems::OnPrepareQuery() {
    const erp::TItem* item = GetItem();
    // Without a master record the filter gets an empty code.
    m_pTable->SetParamValue("P1", item ? item->Item : DataStr());
}

void DBTFreeLoanItems::OnPreparePrimaryKey() {
    const erp::TItem* item = GetItem();
    TFreeLoanItems* row = GetFreeLoanItems();
    if (!item || !row) return;
    row->Item = item->Item;
    row->Description = item->Description;
}

}  // namespace lenditemshooks
