/*
 * Keeps an item and supplier pair as a search key. Define declares the filters P1 and P2, which
 * Prepare then fills, so their names and order must agree between the two.
 */
#include "erp/items/ItemSuppliersQuery.h"

#include "tboledb/SqlTable.h"

namespace erp {

void ItemSuppliersQuery::SetKey(const DataStr& item, const DataStr& supplier) {
    Item = item;
    Supplier = supplier;
}

void ItemSuppliersQuery::Define(SqlTable& table, TItemSuppliers& rec) {
    table.SelectAll();
    table.AddFilterParam(rec.Item, "P1");
    table.AddFilterParam(rec.Supplier, "P2");
}

void ItemSuppliersQuery::Prepare(SqlTable& table) const {
    table.SetParamValue("P1", Item);
    table.SetParamValue("P2", Supplier);
}

bool ItemSuppliersQuery::IsEmpty() const {
    // One blank half is enough to make the key empty.
    return Item.IsEmpty() || Supplier.IsEmpty();
}

}  // namespace erp
