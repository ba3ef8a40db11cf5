#pragma once
// The host's general services that libraries reach through AfxGetCoreInfo().
#include <string>

#include "tbgeneric/DataStr.h"

namespace erp {

class CoreInfo {
public:
    // The value less the discounts of a formula ("10+5": 10% off, then 5% off the rest), not
    // rounded; a formula that is not valid takes nothing off (see DiscountFormula).
    double ApplyDiscount(double value, const std::string& formula) const;
    double ApplyDiscount(double value, const DataStr& formula) const {
        return ApplyDiscount(value, formula.GetString());
    }
};

// The one CoreInfo of the process; it holds no state.
const CoreInfo* AfxGetCoreInfo();

}  // namespace erp
