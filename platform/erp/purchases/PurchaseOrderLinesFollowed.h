#pragma once
#include "erp/sales/FollowedLines.h"

namespace erp {

// A purchase order's lines, followed by the lines of the purchase documents loaded from them
// and by the goods entries posted for those.
const FollowedLines::Kind& PurchaseOrderLinesFollowed();

}  // namespace erp
