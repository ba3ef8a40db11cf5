#pragma once
// A purchase document line seen as the empties grids see a line: its source document and line
// stand where a sales line keeps the document it was collected from, its amount where a sales
// line keeps its taxable amount, its purchase price where a sales line keeps its sale price.
#include "qvserver/components/GridLine.h"
#include "tbgeneric/Export.h"

namespace erp {
class TPurchaseDocDetail;
}

namespace hubparts {

// Without the purchase extra columns the line has none.
TB_EXPORT GridLine MakePurchaseGridLine(erp::TPurchaseDocDetail& line);

}  // namespace hubparts
