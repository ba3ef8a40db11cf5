/*
 * Rounds amounts to the company currency's two decimals, so 12.346 becomes 12.35.
 */
#include "erp/sales/CCurrencyDoc.h"

#include "tbgeneric/DataDbl.h"

namespace erp {

IMPLEMENT_DYNAMIC(CCurrencyDoc, CAbstractFormDoc)

double CCurrencyDoc::RoundOff(double amount) {
    return DataDbl::Round(amount, CurrencyDecimals);
}

}  // namespace erp
