#pragma once
#include <optional>
#include <string>
#include <vector>

namespace erp {

// A chain of percentage discounts as users write it: "10+5" takes 10% off, then 5% off what
// is left (14.5% in all). Each term is a number from 0 to 100, with '.' or ',' for decimals;
// the empty formula is no discount.
class DiscountFormula {
public:
    // The percentages in order; nothing for text that is not a formula.
    static std::optional<std::vector<double>> Parse(const std::string& formula);
    static bool IsValid(const std::string& formula) { return Parse(formula).has_value(); }
    // The value less the discounts; a formula that is not valid takes nothing off.
    static double Apply(double value, const std::string& formula);
};

}  // namespace erp
