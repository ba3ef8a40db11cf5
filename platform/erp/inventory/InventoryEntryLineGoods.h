#pragma once
// The goods of a document's line on its inventory entry's line: item, unit, quantity, value
// and discount as the document has them, posted on the entry's date. What links the line back
// to its document is the caller's.
#include <algorithm>
#include <cmath>

#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "tbgeneric/DataMon.h"

namespace erp {

// `lineAmount` is the document line's amount (each document names it its own way). The entry
// line carries the line's value as the document has it, which may hold more than the unit
// value says (an excise a library adds to the line); its discount amount is what the line's
// discounts take off the quantity at the unit value.
template <class DocumentLine>
void TakeLineGoods(TInventoryEntriesDetail& line, const TInventoryEntries& entry,
                   const DocumentLine& source, const DataMon& lineAmount) {
    line.PostingDate = entry.PostingDate;
    line.Item = source.Item;
    line.UoM = source.UoM;
    line.Qty = source.Qty;
    line.UnitValue = source.UnitValue;
    line.DiscountFormula = source.DiscountFormula;
    line.NetPrice = source.NetPrice;
    line.LineAmount = lineAmount;
    const double gross = std::round(source.Qty.GetValue() * source.UnitValue.GetValue() * 100.0);
    line.DiscountAmount = std::max(0.0, gross - std::round(lineAmount.GetValue() * 100.0)) / 100.0;
}

}  // namespace erp
