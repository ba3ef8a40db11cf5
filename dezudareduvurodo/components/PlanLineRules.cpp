/*
 * Decides whether a plan line or a typed discount string may be stored. Each check returns an
 * empty string to accept, or the refusal text. The combined checks stop at the first refusal, so a
 * caller gets one reason at a time. Single lines and the tokens of a string pass through the same
 * value check, which keeps their limits equal.
 */
#include "dezudareduvurodo/components/PlanLineRules.h"

#include <cmath>

#include "dezudareduvurodo/components/DiscountString.h"
#include "dezudareduvurodo/dbl/TDiscountLines.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CompanyInfo.h"

namespace tradeparts {

std::string PlanLineRules::CheckValue(DWORD type, double value) {
    // This must come first: NaN compares false with both bounds and would pass the range tests
    // below.
    if (!std::isfinite(value)) return kNotANumber;
    if (type == tradetables::DiscountTypeAmount) return value < 0 ? kNegativeAmount : "";
    // Both ends are allowed: 0 and 100 pass, 100.5 is refused.
    return value < 0 || value > 100 ? kPercentageOutOfRange : "";
}

std::string PlanLineRules::CheckDates(const DataDate& start, const DataDate& end) {
    // An empty date leaves that side open, and a line may start and end on the same day.
    if (start.IsEmpty() || end.IsEmpty() || !(end < start)) return "";
    return kEndsBeforeStart;
}

std::string PlanLineRules::CheckYear(const DataDate& start, const DataDate& end, int year) {
    const std::string refused = CheckStartInYear(start, year);
    return refused.empty() ? CheckEndInYear(end, year) : refused;
}

std::string PlanLineRules::CheckStartInYear(const DataDate& start, int year) {
    const DataDate closing = AfxGetCompanyInfo()->GetFiscalYearClosingDate(year);
    // With a year closing on 31 December, a start on that day passes and one on 1 January after it
    // is refused. A year without a closing date refuses nothing.
    if (start.IsEmpty() || closing.IsEmpty() || !(closing < start)) return "";
    return cwsprintf(_TB("Startingdate: l'inizio validità %s è oltre l'anno %d del piano").c_str(),
                     start.FormatData().c_str(), year);
}

std::string PlanLineRules::CheckEndInYear(const DataDate& end, int year) {
    const DataDate opening = AfxGetCompanyInfo()->GetFiscalYearOpeningDate(year);
    if (end.IsEmpty() || opening.IsEmpty() || !(end < opening)) return "";
    return cwsprintf(_TB("Endingdate: la fine validità %s precede l'anno %d del piano").c_str(),
                     end.FormatData().c_str(), year);
}

std::string PlanLineRules::CheckString(const std::string& discounts) {
    // Non-finite tokens are looked for before parsing, and the refusal quotes the token found.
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

std::string PlanLineRules::Check(const tradetables::TDiscountLines& line, int year) {
    if (std::string value = CheckValue(line.DiscountType.GetValue(), line.DiscountValue.GetValue());
        !value.empty())
        return value;
    if (std::string dates = CheckDates(line.Startingdate, line.Endingdate); !dates.empty())
        return dates;
    return CheckYear(line.Startingdate, line.Endingdate, year);
}

}  // namespace tradeparts
