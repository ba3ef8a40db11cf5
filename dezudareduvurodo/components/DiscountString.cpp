#include "dezudareduvurodo/components/DiscountString.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "dezudareduvurodo/components/TradeParts.h"
#include "dezudareduvurodo/dbl/TDiscountLines.h"
#include "qvserver/components/CCalicoreDoubleFormatter.h"
#include "qvserver/components/CalicoreFormats.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/FormatStyleTable.h"

namespace tradeparts {

std::string DiscountString::FormatValue(double value) {
    const DataDbl data(value);
    if (const Formatter* style =
            AfxGetFormatStyleTable()->GetFormatter(hubparts::szCalicoreDoubleFmt))
        return style->FormatData(data);
    // The components library registers the style when the host loads it; code run before
    // that writes the same text.
    return hubparts::CCalicoreDoubleFormatter().FormatData(data);
}

void DiscountString::AppendToken(std::string& discounts, DWORD type, double value) {
    if (!discounts.empty()) discounts += '+';
    discounts += type == tradetables::DiscountTypeAmount ? 'e' : '%';
    discounts += FormatValue(value);
}

double DiscountString::ReadValue(std::string text, char marker) {
    std::erase(text, marker);
    std::replace(text.begin(), text.end(), ',', '.');
    const std::string number = Trim(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Text that is no number takes nothing off.
    if (error != std::errc() || end != number.data() + number.size()) return 0.0;
    return value;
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
