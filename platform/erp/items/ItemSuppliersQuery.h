#pragma once
#include "erp/items/TItemSuppliers.h"
#include "tbgeneric/DataStr.h"

class SqlTable;

namespace erp {

// The search by item and supplier that TRItemSuppliers and TUItemSuppliers share, and the key
// it is run with.
struct ItemSuppliersQuery {
    DataStr Item;
    DataStr Supplier;

    void SetKey(const DataStr& item, const DataStr& supplier);
    static void Define(SqlTable& table, TItemSuppliers& rec);
    void Prepare(SqlTable& table) const;
    bool IsEmpty() const;
};

}  // namespace erp
