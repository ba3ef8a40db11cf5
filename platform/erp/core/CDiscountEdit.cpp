/*
 * Checks a typed discount formula and splits it into percentages, both by way of
 * DiscountFormula::Parse.
 */
#include "erp/core/CDiscountEdit.h"

#include "erp/core/DiscountFormula.h"
#include "tbgeneric/DataPerc.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDiscountEdit, CParsedCtrl)

bool InterpretDiscount(const std::string& formula, DataPerc& first, DataPerc& second) {
    const auto terms = DiscountFormula::Parse(formula);
    if (!terms || terms->size() > 2) return false;
    // "10+5" gives 10 and 5, "10" gives 10 and 0, and a formula without terms gives 0 twice.
    first = terms->empty() ? 0.0 : (*terms)[0];
    second = terms->size() < 2 ? 0.0 : (*terms)[1];
    return true;
}

void CDiscountEdit::AttachDiscounts(DataObj* first, DataObj* second, DataObj*, void*) {
    m_nMaxTerms = (first ? 1 : 0) + (second ? 1 : 0);
}

bool CDiscountEdit::IsValidValue(const DataObj& value) {
    const auto terms = DiscountFormula::Parse(value.FormatData());
    // With one percentage attached, "10+5" is refused for its second term.
    return terms && (m_nMaxTerms == 0 || static_cast<int>(terms->size()) <= m_nMaxTerms);
}

}  // namespace erp
