#pragma once
#include "erp/sales/FollowedLines.h"

namespace erp {

// A sales document's lines, followed by the lines of the sales documents loaded or collected
// from it (an invoice's lines loaded from a delivery note, a credit note's from an invoice).
const FollowedLines::Kind& SaleDocLinesFollowed();

}  // namespace erp
