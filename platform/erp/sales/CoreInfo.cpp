/*
 * Passes discounts on to DiscountFormula and hands out one shared instance, built at the first
 * call.
 */
#include "erp/sales/CoreInfo.h"

#include "erp/core/DiscountFormula.h"

namespace erp {

double CoreInfo::ApplyDiscount(double value, const std::string& formula) const {
    return DiscountFormula::Apply(value, formula);
}

const CoreInfo* AfxGetCoreInfo() {
    static const CoreInfo info;
    return &info;
}

}  // namespace erp
