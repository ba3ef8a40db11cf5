/*
 * Carries the four-part key of an item's fiscal data: year, period, item and storage. Define
 * declares one filter for each part, P1 to P4, and Prepare fills them from the stored key in the
 * same order.
 */
#include "erp/items/ItemsFiscalDataQuery.h"

#include "tboledb/SqlTable.h"

namespace erp {

void ItemsFiscalDataQuery::SetKey(const DataInt& fiscalYear, const DataInt& fiscalPeriod,
                                  const DataStr& item, const DataStr& storage) {
    FiscalYear = fiscalYear;
    FiscalPeriod = fiscalPeriod;
    Item = item;
    Storage = storage;
}

void ItemsFiscalDataQuery::Define(SqlTable& table, TItemsFiscalData& rec) {
    table.SelectAll();
    table.AddFilterParam(rec.FiscalYear, "P1");
    table.AddFilterParam(rec.FiscalPeriod, "P2");
    table.AddFilterParam(rec.Item, "P3");
    table.AddFilterParam(rec.Storage, "P4");
}

void ItemsFiscalDataQuery::Prepare(SqlTable& table) const {
    table.SetParamValue("P1", FiscalYear);
    table.SetParamValue("P2", FiscalPeriod);
    table.SetParamValue("P3", Item);
    table.SetParamValue("P4", Storage);
}

// Year 0 is the empty date's: no fiscal data belong to it.
bool ItemsFiscalDataQuery::IsEmpty() const {
    // The period is not tested: year 2024, period 0 with an item and a storage still counts as a
    // filled key.
    return FiscalYear == 0 || Item.IsEmpty() || Storage.IsEmpty();
}

}  // namespace erp
