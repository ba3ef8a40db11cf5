/*
 * Splits a discount text at its plus signs, checks each term, and takes the percentages off a
 * value one after another.
 */
#include "erp/core/DiscountFormula.h"

#include <cerrno>
#include <cstdlib>

#include "tbgeneric/StrUtil.h"

namespace erp {

namespace {
std::optional<double> ParseTerm(std::string term) {
    term = Trim(term);
    if (term.empty()) return std::nullopt;
    for (char& c : term) {
        if (c == ',') c = '.';
        // strtod would also take signs, exponents, "inf" and hexadecimal numbers.
        if (c != '.' && (c < '0' || c > '9')) return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(term.c_str(), &end);
    // Text left after the number refuses terms such as "1.2.3" or a lone "."; no check for
    // negatives is needed, as signs were refused above.
    if (errno != 0 || !end || *end != '\0' || value > 100.0) return std::nullopt;
    return value;
}
}  // namespace

std::optional<std::vector<double>> DiscountFormula::Parse(const std::string& formula) {
    std::vector<double> terms;
    if (Trim(formula).empty()) return terms;
    size_t start = 0;
    for (;;) {
        const size_t plus = formula.find('+', start);
        // At the last term plus is npos, and substr cuts the huge count to the end of the text.
        // "10+" leaves an empty last term, which makes the whole formula invalid.
        const auto term = ParseTerm(formula.substr(start, plus - start));
        if (!term) return std::nullopt;
        terms.push_back(*term);
        if (plus == std::string::npos) return terms;
        start = plus + 1;
    }
}

double DiscountFormula::Apply(double value, const std::string& formula) {
    const auto terms = Parse(formula);
    if (!terms) return value;
    // Each percentage is taken of what is left: 200 with "10+5" becomes 180, then 171.
    for (const double percent : *terms) value -= value * percent / 100.0;
    return value;
}

}  // namespace erp
