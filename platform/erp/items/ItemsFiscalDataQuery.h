#pragma once
#include "erp/items/TItemsFiscalData.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"

class SqlTable;

namespace erp {

// The search by the whole key that TRItemsFiscalData and TUItemsFiscalData share, and the key
// it is run with.
struct ItemsFiscalDataQuery {
    DataInt FiscalYear;
    DataInt FiscalPeriod;
    DataStr Item;
    DataStr Storage;

    void SetKey(const DataInt& fiscalYear, const DataInt& fiscalPeriod, const DataStr& item,
                const DataStr& storage);
    static void Define(SqlTable& table, TItemsFiscalData& rec);
    void Prepare(SqlTable& table) const;
    bool IsEmpty() const;
};

}  // namespace erp
