#pragma once
// The commands and windows of the purchase orders' empties.
#include "tbgenlib/WinDefs.h"

namespace cratespurchaseordershooks {

// Sale orders loaded into a purchase order: it recalculates its empties.
inline constexpr UINT ID_SALE_ORDERS_LOADED = 28291;
// Purchase order lines loaded into a purchase document.
inline constexpr UINT ID_PURCHASE_ORDER_LOADED = 28290;
// The purchase order's price and discount controls beyond the grid's.
inline constexpr UINT kOrderValueControls[] = {11395, 11371, 11389, 11370, 11402, 11365,
                                               11399, 11473, 42379, 42380, 42385, 42386};
inline constexpr UINT kOrderQuantityControls[] = {11361, 11390, 11551, 11329, 11555};

}  // namespace cratespurchaseordershooks
