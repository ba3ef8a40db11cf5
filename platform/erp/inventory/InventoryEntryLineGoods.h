#pragma once
// The goods of a document's line on its inventory entry's line: item, unit, quantity, value
// and discount as the document has them, posted on the entry's date. What links the line back
// to its document is the caller's.
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"

namespace erp {

template <class DocumentLine>
void TakeLineGoods(TInventoryEntriesDetail& line, const TInventoryEntries& entry,
                   const DocumentLine& source) {
    line.PostingDate = entry.PostingDate;
    line.Item = source.Item;
    line.UoM = source.UoM;
    line.Qty = source.Qty;
    line.UnitValue = source.UnitValue;
    line.DiscountFormula = source.DiscountFormula;
}

}  // namespace erp
