/*
 * Forwards rounding to CCurrencyDoc, so both classes give the same result.
 */
#include "erp/sales/CCurrencyManager.h"

#include "erp/sales/CCurrencyDoc.h"

namespace erp {

double CCurrencyManager::RoundOff(double amount) {
    return CCurrencyDoc::RoundOff(amount);
}

}  // namespace erp
