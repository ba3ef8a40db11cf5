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
    table.AddFilterColumn(rec.FiscalYear);
    table.AddParam("P1", rec.FiscalYear);
    table.AddFilterColumn(rec.FiscalPeriod);
    table.AddParam("P2", rec.FiscalPeriod);
    table.AddFilterColumn(rec.Item);
    table.AddParam("P3", rec.Item);
    table.AddFilterColumn(rec.Storage);
    table.AddParam("P4", rec.Storage);
    table.AddFilterColumn(rec.SpecificatorType);
    table.AddParam("P5", rec.SpecificatorType);
    table.AddFilterColumn(rec.Specificator);
    table.AddParam("P6", rec.Specificator);
}

void ItemsStorageQtyQuery::Prepare(SqlTable& table) const {
    table.SetParamValue("P1", FiscalYear);
    table.SetParamValue("P2", FiscalPeriod);
    table.SetParamValue("P3", Item);
    table.SetParamValue("P4", Storage);
    table.SetParamValue("P5", SpecificatorType);
    table.SetParamValue("P6", Specificator);
}

bool ItemsStorageQtyQuery::IsEmpty() const {
    return Item.IsEmpty() || Storage.IsEmpty();
}

}  // namespace erp
