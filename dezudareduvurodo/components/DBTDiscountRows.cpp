/*
 * Turns a discount string into editable rows and back. LoadFromString cuts the text at each "+"
 * and adds a row per token that is not empty; ToString walks the rows in order and leaves the
 * writing of each token to DiscountString.
 */
#include "dezudareduvurodo/components/DBTDiscountRows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dezudareduvurodo/components/DiscountString.h"
#include "dezudareduvurodo/dbl/TDiscountLines.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"

namespace tradeparts {

IMPLEMENT_DYNAMIC(DBTDiscountRows, DBTSlaveBuffered)

DBTDiscountRows::DBTDiscountRows(CAbstractFormDoc* document, const std::string& name)
    : DBTSlaveBuffered(RUNTIME_CLASS(tradetables::TItemSuppDiscounts), document, name, true,
                       false) {}

tradetables::TItemSuppDiscounts* DBTDiscountRows::GetCurrent() const {
    return dynamic_cast<tradetables::TItemSuppDiscounts*>(GetCurrentRow());
}

tradetables::TItemSuppDiscounts* DBTDiscountRows::GetLine(int row) const {
    return dynamic_cast<tradetables::TItemSuppDiscounts*>(GetRow(row));
}

tradetables::TItemSuppDiscounts* DBTDiscountRows::GetLine() const {
    return dynamic_cast<tradetables::TItemSuppDiscounts*>(GetRecord());
}

void DBTDiscountRows::LoadFromString(const std::string& discounts) {
    RemoveAll();
    size_t start = 0;
    // For "%10+e2" the first pass takes "%10" and sets start to 4; the second finds no "+", so end
    // is the size, 6, and start becomes 7, which ends the loop. A trailing "+" gives one more pass
    // with an empty token, skipped below.
    while (start <= discounts.size()) {
        const size_t end = std::min(discounts.find('+', start), discounts.size());
        std::string token = discounts.substr(start, end - start);
        start = end + 1;
        if (token.empty()) continue;
        // Decided before the marks are erased, since the first character is all that tells an
        // amount from a percentage: "e2,5" becomes an amount of 2.5.
        const bool amount = token[0] == 'e';
        std::erase(token, amount ? 'e' : '%');
        std::replace(token.begin(), token.end(), ',', '.');
        auto* row = dynamic_cast<tradetables::TItemSuppDiscounts*>(AddRecord());
        row->DiscountType = DataEnum(amount ? tradetables::DiscountTypeAmount
                                            : tradetables::DiscountTypePercentage);
        // What is not a number counts as 0, as the value's own text conversion reads it.
        // ... and what is no finite number as no discount.
        const double value = std::strtod(token.c_str(), nullptr);
        // strtod also reads "inf" and "nan", and returns infinity for "1e999"; each of these is
        // stored as 0.
        row->DiscountValue = std::isfinite(value) ? value : 0.0;
    }
}

std::string DBTDiscountRows::ToString() const {
    std::string discounts;
    for (int i = 0; i < GetSize(); ++i)
        DiscountString::AppendToken(discounts, GetLine(i)->DiscountType.GetValue(),
                                    GetLine(i)->DiscountValue.GetValue());
    return discounts;
}

}  // namespace tradeparts
