/*
 * Supplies only the run-time class of the purchase discount rows.
 */
#include "dezudareduvurodo/purchasesaddons/DBTPurchaseDiscounts.h"

namespace tradepurchaseshooks {

IMPLEMENT_DYNAMIC(DBTPurchaseDiscounts, tradeparts::DBTDiscountRows)

}  // namespace tradepurchaseshooks
