/*
 * Fills a grid of plan lines held in memory from whichever plan table the caller names by its
 * record class. Load uses one record both to bind the query's filters and to receive each row
 * read, then copies three fields into a newly added row. GetLine gives the rows back as their
 * common line type.
 */
#include "dezudareduvurodo/components/DBTPlanPrevious.h"

#include <memory>

#include "dezudareduvurodo/dbl/TItemDiscountLines.h"
#include "tboledb/SqlTable.h"

namespace tradeparts {

using tradetables::TDiscountLines;

IMPLEMENT_DYNAMIC(DBTPlanPrevious, DBTSlaveBuffered)

DBTPlanPrevious::DBTPlanPrevious(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                                 const std::string& name)
    : DBTSlaveBuffered(recordClass, document, name, true, false) {}

TDiscountLines* DBTPlanPrevious::GetLine(int row) const {
    // Null when the row's record is not of the line type, so callers must test the result.
    return dynamic_cast<TDiscountLines*>(GetRow(row));
}

void DBTPlanPrevious::Load(const CRuntimeClass* linesClass, const DataStr& supplier,
                           const DataStr* item, int year) {
    // The old rows go before the class is checked, so a null or unsuitable class leaves the grid
    // empty instead of showing another supplier's lines.
    RemoveAll();
    // Declared before the table bound to it, so that it is destroyed after it.
    std::unique_ptr<CObject> object(linesClass ? linesClass->CreateObject() : nullptr);
    auto* lines = dynamic_cast<TDiscountLines*>(object.get());
    if (!lines) return;
    SqlTable table(lines);
    table.Open(false, false, true);
    table.SelectAll();
    auto* itemLines = dynamic_cast<tradetables::TItemDiscountLines*>(lines);
    // The same test guards the parameter's value below: a value is set only for a filter that was
    // added.
    if (itemLines && item) table.AddFilterParam(itemLines->Item, "Item");
    table.AddFilterParam(lines->Supplier, "Supplier");
    table.AddFilterParam(lines->FiscalYear, "FiscalYear");
    table.AddSortColumn(lines->Line);
    if (itemLines && item) table.SetParamValue("Item", *item);
    table.SetParamValue("Supplier", supplier);
    table.SetParamValue("FiscalYear", DataInt(year));
    for (table.Query(); !table.IsEOF(); table.MoveNext()) {
        auto* row = dynamic_cast<TDiscountLines*>(AddRecord());
        if (!row) continue;
        row->Description = lines->Description;
        row->DiscountType = lines->DiscountType;
        row->DiscountValue = lines->DiscountValue;
    }
    table.Close();
}

}  // namespace tradeparts
