#pragma once
// A purchase order line seen as the empties grids see a line.
#include "qvserver/components/GridLine.h"
#include "tbgeneric/Export.h"

namespace erp {
class TPurchaseOrdDetails;
}

namespace cratespurchaseordershooks {

// Without the order line's extra columns the line has none; an order line names no source.
TB_EXPORT hubparts::GridLine MakeOrderGridLine(erp::TPurchaseOrdDetails& line);

}  // namespace cratespurchaseordershooks
