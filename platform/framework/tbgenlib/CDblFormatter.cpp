/*
 * Turns numeric data objects into text with fixed decimals and back. Formatting rounds the value,
 * prints it plainly and rebuilds the text with the formatter's separators; parsing strips those
 * separators, reads the number and rounds it to the same decimals. The padding width is derived
 * from the digit counts, and the setters leave it alone, so RecalcWidths has to run after them for
 * padding to follow.
 */
#include "tbgenlib/CDblFormatter.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>

#include "tbgeneric/DataDbl.h"
#include "tbgeneric/StrUtil.h"

IMPLEMENT_DYNCREATE(CDblFormatter, Formatter)

namespace {
constexpr int kMaxDecimals = 15;

// Takes a DataDbl's number directly and otherwise goes through the database value, integer or
// double; a value of another kind counts as 0.
double NumberOf(const DataObj& value) {
    if (const auto* d = dynamic_cast<const DataDbl*>(&value)) return d->GetValue();
    const DbValue stored = value.GetDbValue();
    if (const auto* i = std::get_if<long long>(&stored)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&stored)) return *d;
    return 0.0;
}
}  // namespace

CDblFormatter::CDblFormatter(const std::string& name, FormatStyleSource source,
                             const CTBNamespace& owner)
    : Formatter(name, source, owner) {
    // A virtual call made in a constructor runs this class's version, even when a derived class
    // overrides it.
    RecalcWidths();
}

void CDblFormatter::SetDecimals(int decimals) {
    m_nDecimals = std::clamp(decimals, 0, kMaxDecimals);
}

void CDblFormatter::SetIntegerDigits(int digits) {
    m_nIntegerDigits = std::clamp(digits, 1, 18);
}

void CDblFormatter::SetSeparators(char decimal, char thousand) {
    // With equal separators UnFormat would drop the decimal mark as a thousand separator: with two
    // commas, 1,50 would read as 150.
    if (decimal == thousand) return;
    m_DecimalSeparator = decimal;
    m_ThousandSeparator = thousand;
}

void CDblFormatter::FormatDataObj(const DataObj& value, std::string& text, bool padded) const {
    Format(value, text, padded, true);
}

void CDblFormatter::Format(const DataObj& value, std::string& text, bool padded,
                           bool grouped) const {
    // Derived classes can write the protected field without the setter, so the range is enforced
    // again here.
    const int decimals = std::clamp(m_nDecimals, 0, kMaxDecimals);
    // Adding zero turns a rounded -0 into 0, which shows without its sign.
    const double shown = DataDbl::Round(NumberOf(value), decimals) + 0.0;
    const std::string plain = cwsprintf("%.*f", decimals, shown);

    const bool negative = !plain.empty() && plain.front() == '-';
    const size_t begin = negative ? 1 : 0;
    const size_t point = plain.find('.');
    const std::string integer =
        plain.substr(begin, point == std::string::npos ? std::string::npos : point - begin);

    text.clear();
    if (negative) text += '-';
    for (size_t i = 0; i < integer.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three: 1234567 gets
        // one at i = 1 (6 left) and at i = 4 (3 left), giving 1,234,567.
        if (grouped && i > 0 && (integer.size() - i) % 3 == 0) text += m_ThousandSeparator;
        text += integer[i];
    }
    if (point != std::string::npos) {
        text += m_DecimalSeparator;
        text += plain.substr(point + 1);
    }
    // Spaces go on the left, so numbers line up on the right; text wider than the output width is
    // kept whole.
    if (padded && static_cast<int>(text.size()) < m_nOutputWidth)
        text.insert(0, static_cast<size_t>(m_nOutputWidth) - text.size(), ' ');
}

// Thousand separators are skipped wherever they stand, so with the default ones 1,2,3 reads as
// 123. Blank text stores 0.
bool CDblFormatter::UnFormat(const std::string& text, DataObj& value) const {
    std::string plain;
    for (char c : Trim(text)) {
        if (c == m_ThousandSeparator) continue;
        plain += c == m_DecimalSeparator ? '.' : c;
    }
    double number = 0.0;
    if (!plain.empty()) {
        // from_chars takes a leading minus but no plus, so the plus is stepped over.
        const char* first = plain.data() + (plain.front() == '+' ? 1 : 0);
        const char* last = plain.data() + plain.size();
        const auto result = std::from_chars(first, last, number, std::chars_format::fixed);
        // The whole text has to be consumed: 12x stops at the x and is refused, leaving the value
        // untouched.
        if (result.ec != std::errc() || result.ptr != last || !std::isfinite(number)) return false;
    }
    value.SetDbValue(DataDbl::Round(number, std::clamp(m_nDecimals, 0, kMaxDecimals)) + 0.0);
    return true;
}

bool CDblFormatter::CanAttachToData(WORD dataType) const {
    return dataType == DataType::Double || dataType == DataType::Money ||
           dataType == DataType::Quantity || dataType == DataType::Percent;
}

void CDblFormatter::RecalcWidths() {
    // A sign, the integer digits, the point and the decimals; shown text adds the separators.
    m_nInputWidth = 1 + m_nIntegerDigits + (m_nDecimals > 0 ? 1 + m_nDecimals : 0);
    // One separator for each full group of three after the first digit: 12 integer digits and 2
    // decimals give an input width of 1 + 12 + 1 + 2 = 16, and 11 / 3 = 3 separators make the
    // output width 19.
    m_nOutputWidth = m_nInputWidth + (m_nIntegerDigits - 1) / 3;
}

void CDblFormatter::SetToLocale() {
    const std::lconv* locale = std::localeconv();
    const char decimal =
        locale && locale->decimal_point && *locale->decimal_point ? *locale->decimal_point : '.';
    char thousand =
        locale && locale->thousands_sep && *locale->thousands_sep ? *locale->thousands_sep : ',';
    // The fallback comma can equal the locale's decimal mark; SetSeparators would then ignore the
    // pair, so the thousand mark changes to a point.
    if (thousand == decimal) thousand = decimal == ',' ? '.' : ',';
    SetSeparators(decimal, thousand);
    RecalcWidths();
}

void CDblFormatter::Assign(const Formatter& other) {
    Formatter::Assign(other);
    // Another kind of formatter has no decimals or separators to give, so just the base part is
    // copied.
    if (const auto* number = dynamic_cast<const CDblFormatter*>(&other)) {
        m_nDecimals = number->m_nDecimals;
        m_nIntegerDigits = number->m_nIntegerDigits;
        m_DecimalSeparator = number->m_DecimalSeparator;
        m_ThousandSeparator = number->m_ThousandSeparator;
    }
}

// Gives 0 for equal and 1 for any difference, so the result cannot be used to sort.
int CDblFormatter::Compare(const Formatter& other) const {
    if (Formatter::Compare(other) != 0) return 1;
    const auto& number = static_cast<const CDblFormatter&>(other);
    return m_nDecimals == number.m_nDecimals && m_nIntegerDigits == number.m_nIntegerDigits &&
                   m_DecimalSeparator == number.m_DecimalSeparator &&
                   m_ThousandSeparator == number.m_ThousandSeparator
               ? 0
               : 1;
}
