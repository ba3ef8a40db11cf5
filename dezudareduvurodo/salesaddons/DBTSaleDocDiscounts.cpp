/*
 * Supplies the runtime class information that the header's DECLARE_DYNAMIC calls for.
 */
#include "dezudareduvurodo/salesaddons/DBTSaleDocDiscounts.h"

namespace tradesaleshooks {

IMPLEMENT_DYNAMIC(DBTSaleDocDiscounts, tradeparts::DBTDiscountRows)

}  // namespace tradesaleshooks
