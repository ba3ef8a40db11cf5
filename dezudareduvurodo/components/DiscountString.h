#pragma once
// The one text form of an ordered series of discounts: tokens joined by "+", each a marker
// ("e" an amount taken off as it is, "%" a percentage) and a value written with the number
// format "CalicoreDoubleFmt". "%10.000+e2.500" takes 10 percent off, then 2.50. A token
// without a marker is a percentage; a value is read with ',' or '.' as its decimal point.
#include <string>
#include <vector>

#include "tbgeneric/Export.h"
#include "tbgeneric/Types.h"

class Formatter;

namespace tradeparts {

class TB_EXPORT DiscountString {
public:
    // Appends the token of a plan line: `type` is the line's stored discount type
    // (enumeration 7016, item 0 an amount, anything else a percentage).
    static void AppendToken(std::string& discounts, DWORD type, double value);
    // The same with the number format already looked up (Style()): a reader appending many
    // tokens looks it up once.
    static void AppendToken(std::string& discounts, DWORD type, double value,
                            const Formatter* style);
    // The same with the value already written (FormatValue).
    static void AppendFormatted(std::string& discounts, DWORD type, const std::string& value);
    // The value as a token writes it.
    static std::string FormatValue(double value);
    static std::string FormatValue(double value, const Formatter* style);
    // The number format the tokens are written with, null before its library registers it.
    static const Formatter* Style();
    // One token read: an amount taken off, or a percentage.
    struct Token {
        bool amount;
        double value;
    };
    // The tokens in order; a token that is not finite reads as 0.
    static std::vector<Token> Parse(const std::string& discounts);
    // What the string takes off `amount` (amount minus the net left).
    // A token that is not finite counts as no discount. A plan's amounts are per base unit of
    // the item: applied to the value of a unit holding `baseUnits` of them (a case of 12
    // bottles), each is taken off that many times; percentages are the same in any unit.
    static double AmountOff(const std::string& discounts, double amount, bool cascade,
                            double baseUnits = 1.0);
    // The same from its tokens, for a string applied again and again.
    static double AmountOff(const std::vector<Token>& tokens, double amount, bool cascade,
                            double baseUnits = 1.0);
    // The first token whose value is not finite ("nan", "inf", out of range), empty when none.
    static std::string FindNonFinite(const std::string& discounts);

private:
    // False for a value that is not finite; text that is no number reads as 0.
    static bool ParseValue(std::string text, char marker, double& value);
    static double ReadValue(const std::string& text, char marker);
};

}  // namespace tradeparts
