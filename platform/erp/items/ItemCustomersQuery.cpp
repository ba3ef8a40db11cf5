/*
 * Holds one customer and item pair and searches on it in two stages: Define declares filters P1
 * and P2, and Prepare later fills those same names from the stored key.
 */
#include "erp/items/ItemCustomersQuery.h"

#include "tboledb/SqlTable.h"

namespace erp {

void ItemCustomersQuery::SetKey(const DataStr& customer, const DataStr& item) {
    Customer = customer;
    Item = item;
}

void ItemCustomersQuery::Define(SqlTable& table, TItemCustomers& rec) {
    table.SelectAll();
    table.AddFilterParam(rec.Customer, "P1");
    table.AddFilterParam(rec.Item, "P2");
}

void ItemCustomersQuery::Prepare(SqlTable& table) const {
    table.SetParamValue("P1", Customer);
    table.SetParamValue("P2", Item);
}

bool ItemCustomersQuery::IsEmpty() const {
    // Either half blank makes the key empty, since both columns are filtered on.
    return Customer.IsEmpty() || Item.IsEmpty();
}

}  // namespace erp
