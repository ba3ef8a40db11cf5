#pragma once
#include "erp/items/TItemCustomers.h"
#include "tbgeneric/DataStr.h"

class SqlTable;

namespace erp {

// The search by customer and item that TRItemCustomers and TUItemCustomers share, and the key
// it is run with.
struct ItemCustomersQuery {
    DataStr Customer;
    DataStr Item;

    void SetKey(const DataStr& customer, const DataStr& item);
    static void Define(SqlTable& table, TItemCustomers& rec);
    void Prepare(SqlTable& table) const;
    bool IsEmpty() const;
};

}  // namespace erp
