#pragma once
// What a plan line must hold to be stored: a discount is a finite number, a percentage lies
// between 0 and 100 and an amount is not negative, so that no discount makes a negative price;
// and a line does not end before it starts, nor lie outside its plan's year. Each refusal names
// the field it is about.
#include <string>

#include "tbgeneric/Export.h"
#include "tbgeneric/Types.h"

class DataDate;

namespace tradetables {
class TDiscountLines;
}

namespace tradeparts {

class TB_EXPORT PlanLineRules {
public:
    static constexpr const char* kNotANumber =
        "DiscountValue: il valore dello sconto non è un numero";
    static constexpr const char* kPercentageOutOfRange =
        "DiscountValue: una percentuale di sconto va da 0 a 100";
    static constexpr const char* kNegativeAmount =
        "DiscountValue: un importo di sconto non può essere negativo";
    static constexpr const char* kEndsBeforeStart =
        "Endingdate: la fine validità precede l'inizio validità";

    // Empty when a discount of `type` (enumeration 7016: item 0 an amount, any other a
    // percentage) may be `value`; else the refusal.
    static std::string CheckValue(DWORD type, double value);
    // Empty when a line valid from `start` to `end` (empty: open) may be stored.
    static std::string CheckDates(const DataDate& start, const DataDate& end);
    // Empty when every token of a discount string may be a plan line's discount; else the
    // refusal of the first that may not, with the token.
    static std::string CheckString(const std::string& discounts);
    // Empty when a line valid from `start` to `end` (empty: open) applies to some day of the
    // plan's fiscal year `year`; a plan prices the documents of its own year alone.
    static std::string CheckYear(const DataDate& start, const DataDate& end, int year);
    // Its two halves: the start not after the year's last day, the end not before its first.
    static std::string CheckStartInYear(const DataDate& start, int year);
    static std::string CheckEndInYear(const DataDate& end, int year);
    // Every check on a plan line of the plan of `year`.
    static std::string Check(const tradetables::TDiscountLines& line, int year);
};

}  // namespace tradeparts
