/*
 * Supplies the run-time class data of the pop-up's rows block.
 */
#include "dezudareduvurodo/purchaseordersaddons/DBTPurchaseOrdDiscounts.h"

namespace tradepurchaseordershooks {

IMPLEMENT_DYNAMIC(DBTPurchaseOrdDiscounts, tradeparts::DBTDiscountRows)

}  // namespace tradepurchaseordershooks
