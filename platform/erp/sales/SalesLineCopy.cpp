/*
 * Reads the lines of one document in line order and copies a line into another record by column
 * name, so source and target may be different line types. CopySalesLine runs the column copy first
 * and then lets the add-on fields be set from the same source.
 */
#include "erp/sales/SalesLineCopy.h"

#include "tbgeneric/DataLng.h"
#include "tboledb/SqlTable.h"

namespace erp {

namespace {
// Columns not named here, such as Line, NetPrice and TaxableAmount, keep what the target holds.
constexpr const char* kCopiedLineColumns[] = {
    "LineType",    "Item",         "Description",     "Lot",       "UoM",
    "Qty",         "UnitValue",    "DiscountFormula", "PacksUoM",  "Packs",
    "NoPrint",     "InStatistics", "OffsetAccount",   "NetWeight", "GrossWeight",
    "GrossVolume", "SaleType"};
}  // namespace

void QueryLinesOf(SqlTable& lines, DataObj& idColumn, DataObj& lineColumn, long id) {
    lines.SelectAll();
    lines.AddFilterColumn(idColumn);
    lines.AddParam("DocumentId", idColumn);
    lines.AddSortColumn(lineColumn);
    lines.Open();
    lines.SetParamValue("DocumentId", DataLng(id));
    lines.Query();
}

void CopyLineColumns(const SqlRecord& source, SqlRecord& target) {
    for (const char* column : kCopiedLineColumns) {
        const DataObj* from = source.GetDataObjFromColumnName(column);
        DataObj* to = target.GetDataObjFromColumnName(column);
        if (from && to) to->Assign(*from);
    }
}

void CopySalesLine(const SqlRecord& source, SqlRecord& target) {
    CopyLineColumns(source, target);
    target.ModifyAddOnFieldsValue(source);
}

}  // namespace erp
