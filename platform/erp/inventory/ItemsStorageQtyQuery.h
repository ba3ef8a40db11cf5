#pragma once
#include "erp/inventory/TItemsStorageQty.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"

class SqlTable;

namespace erp {

// The search by the whole key that TRItemsStorageQty and TUItemsStorageQty share, and the key
// it is run with.
struct ItemsStorageQtyQuery {
    DataInt FiscalYear;
    DataInt FiscalPeriod;
    DataStr Item;
    DataStr Storage;
    DataEnum SpecificatorType;
    DataStr Specificator;

    void SetKey(const DataInt& fiscalYear, const DataInt& fiscalPeriod, const DataStr& item,
                const DataStr& storage, const DataEnum& specificatorType,
                const DataStr& specificator);
    static void Define(SqlTable& table, TItemsStorageQty& rec);
    void Prepare(SqlTable& table) const;
    bool IsEmpty() const;
};

}  // namespace erp
