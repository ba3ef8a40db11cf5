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
    if (!discounts.empty()) discounts += '+';
    discounts += type == tradetables::DiscountTypeAmount ? 'e' : '%';
    discounts += value;
}

bool DiscountString::ParseValue(std::string text, char marker, double& value) {
    std::erase(text, marker);
    std::replace(text.begin(), text.end(), ',', '.');
    const std::string number = Trim(text);
    value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) return false;
    // Text that is no number takes nothing off.
    if (error != std::errc() || end != number.data() + number.size()) {
        value = 0.0;
        return true;
    }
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
        const size_t end = std::min(discounts.find('+', start), discounts.size());
        const std::string token = discounts.substr(start, end - start);
        start = end + 1;
        double value = 0.0;
        if (!token.empty() && !ParseValue(token, token.front() == 'e' ? 'e' : '%', value))
            return token;
    }
    return "";
}

double DiscountString::AmountOff(const std::string& discounts, double amount, bool cascade) {
    double net = amount;
    const auto apply = [&](const std::string& token) {
        if (token.empty()) return;
        if (token.front() == 'e') {
            net -= ReadValue(token, 'e');
            return;
        }
        const double percentage = ReadValue(token, '%');
        net -= (cascade ? net : amount) * percentage / 100.0;
    };
    std::string token;
    for (const char c : discounts) {
        if (c != '+') {
            token += c;
            continue;
        }
        apply(token);
        token.clear();
    }
    apply(token);
    return amount - net;
}

DataMon CalculateDiscountAmount(DataStr discounts, DataMon amount, DataBool cascade) {
    return DataMon(DiscountString::AmountOff(discounts.GetString(), amount, cascade));
}

}  // namespace tradeparts
