#include "erp/items/ItemSuppliersQuery.h"

#include "tboledb/SqlTable.h"

namespace erp {

void ItemSuppliersQuery::SetKey(const DataStr& item, const DataStr& supplier) {
    Item = item;
    Supplier = supplier;
}

void ItemSuppliersQuery::Define(SqlTable& table, TItemSuppliers& rec) {
    table.SelectAll();
    table.AddFilterColumn(rec.Item);
    table.AddParam("P1", rec.Item);
    table.AddFilterColumn(rec.Supplier);
    table.AddParam("P2", rec.Supplier);
}

void ItemSuppliersQuery::Prepare(SqlTable& table) const {
    table.SetParamValue("P1", Item);
    table.SetParamValue("P2", Supplier);
}

bool ItemSuppliersQuery::IsEmpty() const {
    return Item.IsEmpty() || Supplier.IsEmpty();
}

}  // namespace erp
