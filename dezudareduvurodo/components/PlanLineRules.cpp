#include "dezudareduvurodo/components/PlanLineRules.h"

#include <cmath>

#include "dezudareduvurodo/components/DiscountString.h"
#include "dezudareduvurodo/dbl/TDiscountLines.h"
#include "tbgeneric/DataDate.h"

namespace tradeparts {

std::string PlanLineRules::CheckValue(DWORD type, double value) {
    if (!std::isfinite(value)) return kNotANumber;
    if (type == tradetables::DiscountTypeAmount) return value < 0 ? kNegativeAmount : "";
    return value < 0 || value > 100 ? kPercentageOutOfRange : "";
}

std::string PlanLineRules::CheckDates(const DataDate& start, const DataDate& end) {
    if (start.IsEmpty() || end.IsEmpty() || !(end < start)) return "";
    return kEndsBeforeStart;
}

std::string PlanLineRules::CheckString(const std::string& discounts) {
    if (const std::string token = DiscountString::FindNonFinite(discounts); !token.empty())
        return std::string(kNotANumber) + " (" + token + ")";
    for (const DiscountString::Token& token : DiscountString::Parse(discounts)) {
        const DWORD type =
            token.amount ? tradetables::DiscountTypeAmount : tradetables::DiscountTypePercentage;
        if (std::string refused = CheckValue(type, token.value); !refused.empty())
            return refused + " (" + DiscountString::FormatValue(token.value) + ")";
    }
    return "";
}

std::string PlanLineRules::Check(const tradetables::TDiscountLines& line) {
    const std::string value =
        CheckValue(line.DiscountType.GetValue(), line.DiscountValue.GetValue());
    return value.empty() ? CheckDates(line.Startingdate, line.Endingdate) : value;
}

}  // namespace tradeparts
