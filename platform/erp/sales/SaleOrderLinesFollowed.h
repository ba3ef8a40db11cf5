#pragma once
#include "erp/sales/FollowedLines.h"

namespace erp {

// A sale order's lines, followed by the lines of the sales documents that deliver them (the
// order fulfilment's notes) and by the goods entries posted for those.
const FollowedLines::Kind& SaleOrderLinesFollowed();

}  // namespace erp
