/*
 * Keeps the key of one stock row and runs the search for it. Define sets the six filters on a
 * table's own record, Prepare fills them from the key held here, so SetKey and Define must both
 * come before Prepare.
 */
#include "erp/inventory/ItemsStorageQtyQuery.h"

#include "tboledb/SqlTable.h"

namespace erp {

void ItemsStorageQtyQuery::SetKey(const DataInt& fiscalYear, const DataInt& fiscalPeriod,
                                  const DataStr& item, const DataStr& storage,
                                  const DataEnum& specificatorType, const DataStr& specificator) {
    FiscalYear = fiscalYear;
    FiscalPeriod = fiscalPeriod;
    Item = item;
    Storage = storage;
    SpecificatorType = specificatorType;
    Specificator = specificator;
}

void ItemsStorageQtyQuery::Define(SqlTable& table, TItemsStorageQty& rec) {
    table.SelectAll();
    table.AddFilterParam(rec.FiscalYear, "P1");
    table.AddFilterParam(rec.FiscalPeriod, "P2");
    table.AddFilterParam(rec.Item, "P3");
    table.AddFilterParam(rec.Storage, "P4");
    table.AddFilterParam(rec.SpecificatorType, "P5");
    table.AddFilterParam(rec.Specificator, "P6");
}

// Each parameter name has to stand for the same column as in Define.
void ItemsStorageQtyQuery::Prepare(SqlTable& table) const {
    table.SetParamValue("P1", FiscalYear);
    table.SetParamValue("P2", FiscalPeriod);
    table.SetParamValue("P3", Item);
    table.SetParamValue("P4", Storage);
    table.SetParamValue("P5", SpecificatorType);
    table.SetParamValue("P6", Specificator);
}

// Only the item and storage decide; a key without year, period or specificator does not count as
// empty.
bool ItemsStorageQtyQuery::IsEmpty() const {
    return Item.IsEmpty() || Storage.IsEmpty();
}

}  // namespace erp
