/*
 * Writes discount strings token by token and reads them back to work out what they take off an
 * amount. Both directions share the markers and the '+' separator, so a change to one must be made
 * in the other. Reading is tolerant: Parse turns a bad value into 0, while FindNonFinite reports a
 * value out of range or not finite to callers that would rather refuse it. The class keeps no
 * state of its own.
 */
#include "dezudareduvurodo/components/DiscountString.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "dezudareduvurodo/components/TradeParts.h"
#include "dezudareduvurodo/dbl/TDiscountLines.h"
#include "qvserver/components/CCalicoreDoubleFormatter.h"
#include "qvserver/components/CalicoreFormats.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/FormatStyleTable.h"

namespace tradeparts {

// Looked up at each call and not kept, so a style registered later is picked up by the next call.
const Formatter* DiscountString::Style() {
    return AfxGetFormatStyleTable()->GetFormatter(hubparts::szCalicoreDoubleFmt);
}

std::string DiscountString::FormatValue(double value) {
    return FormatValue(value, Style());
}

std::string DiscountString::FormatValue(double value, const Formatter* style) {
    const DataDbl data(value);
    if (style) return style->FormatData(data);
    // The components library registers the style when the host loads it; code run before
    // that writes the same text.
    return hubparts::CCalicoreDoubleFormatter().FormatData(data);
}

void DiscountString::AppendToken(std::string& discounts, DWORD type, double value) {
    AppendToken(discounts, type, value, Style());
}

void DiscountString::AppendToken(std::string& discounts, DWORD type, double value,
                                 const Formatter* style) {
    AppendFormatted(discounts, type, FormatValue(value, style));
}

void DiscountString::AppendFormatted(std::string& discounts, DWORD type, const std::string& value) {
    // The separator goes only between tokens: an empty string becomes "%10.000", and a second call
    // makes it "%10.000+e2.500".
    if (!discounts.empty()) discounts += '+';
    discounts += type == tradetables::DiscountTypeAmount ? 'e' : '%';
    discounts += value;
}

// Three outcomes: a finite number gives true and its value, text that is no number gives true and
// 0, and a value out of range or not finite gives false. The whole text must be a number: "%10,5"
// reads as 10.5, but "%10x" as 0.
bool DiscountString::ParseValue(std::string text, char marker, double& value) {
    std::erase(text, marker);
    std::replace(text.begin(), text.end(), ',', '.');
    const std::string number = Trim(text);
    value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Tested before the general error below, which would otherwise accept "%1e999" as a harmless
    // 0.
    if (error == std::errc::result_out_of_range) return false;
    // Text that is no number takes nothing off.
    if (error != std::errc() || end != number.data() + number.size()) {
        value = 0.0;
        return true;
    }
    // std::from_chars accepts "nan" and "inf" as numbers, so success alone does not make the value
    // finite.
    return std::isfinite(value);
}

double DiscountString::ReadValue(const std::string& text, char marker) {
    double value = 0.0;
    // A value no arithmetic can carry ("nan", "inf", past the range) takes nothing off.
    return ParseValue(text, marker, value) ? value : 0.0;
}

std::string DiscountString::FindNonFinite(const std::string& discounts) {
    size_t start = 0;
    while (start <= discounts.size()) {
        // With no further '+', find returns npos and the minimum cuts it to the string's end;
        // start then passes the size and the loop stops.
        const size_t end = std::min(discounts.find('+', start), discounts.size());
        const std::string token = discounts.substr(start, end - start);
        start = end + 1;
        double value = 0.0;
        // The marker is chosen as in Parse, so a token is judged on the same value that would be
        // applied.
        if (!token.empty() && !ParseValue(token, token.front() == 'e' ? 'e' : '%', value))
            return token;
    }
    return "";
}

std::vector<DiscountString::Token> DiscountString::Parse(const std::string& discounts) {
    std::vector<Token> tokens;
    const auto read = [&](const std::string& token) {
        // Empty tokens, as from "%5++e1" or an empty string, are skipped and produce no entry.
        if (token.empty()) return;
        const bool amount = token.front() == 'e';
        tokens.push_back({amount, ReadValue(token, amount ? 'e' : '%')});
    };
    std::string token;
    for (const char c : discounts) {
        if (c != '+') {
            token += c;
            continue;
        }
        read(token);
        token.clear();
    }
    // The last token has no '+' after it, so the loop leaves it unread.
    read(token);
    return tokens;
}

double DiscountString::AmountOff(const std::string& discounts, double amount, bool cascade,
                                 double baseUnits) {
    return AmountOff(Parse(discounts), amount, cascade, baseUnits);
}

double DiscountString::AmountOff(const std::vector<Token>& tokens, double amount, bool cascade,
                                 double baseUnits) {
    double net = amount;
    for (const Token& token : tokens) {
        // Order matters when cascading. On 100, "%10.000+e2.500+%10.000" leaves 90, 87.5 and then
        // 78.75, so 21.25 is taken off; without cascade both percentages are of 100 and 22.5 is
        // taken off.
        if (token.amount)
            net -= token.value * baseUnits;
        else
            net -= (cascade ? net : amount) * token.value / 100.0;
    }
    return amount - net;
}

// Uses the default of one base unit, so amounts are taken off once. Bad tokens count as 0 here;
// the call by name refuses the non-finite ones beforehand.
DataMon CalculateDiscountAmount(DataStr discounts, DataMon amount, DataBool cascade) {
    return DataMon(DiscountString::AmountOff(discounts.GetString(), amount, cascade));
}

}  // namespace tradeparts
