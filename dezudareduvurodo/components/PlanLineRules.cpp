#include "dezudareduvurodo/components/PlanLineRules.h"

#include <cmath>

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

std::string PlanLineRules::Check(const tradetables::TDiscountLines& line) {
    const std::string value =
        CheckValue(line.DiscountType.GetValue(), line.DiscountValue.GetValue());
    return value.empty() ? CheckDates(line.Startingdate, line.Endingdate) : value;
}

}  // namespace tradeparts
