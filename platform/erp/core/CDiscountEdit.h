#pragma once
// A text box holding a discount formula ("10+5"), which its percentage columns follow
// (InterpretDiscount). It refuses text that is no formula, and a formula of more terms than
// the percentages attached can hold, so no term is dropped unseen.
#include <string>

#include "tbgenlib/CParsedCtrl.h"

class DataObj;
class DataPerc;
class DataStr;

namespace erp {

// Splits `formula` into its first and second percentage (0 for a term it lacks). False, and
// both left as they are, for text that is no formula or holds more than two terms.
bool InterpretDiscount(const std::string& formula, DataPerc& first, DataPerc& second);

class CDiscountEdit : public CParsedCtrl {
    DECLARE_DYNCREATE(CDiscountEdit)
public:
    CDiscountEdit() : CParsedCtrl(DataType::String, true) {}

    // The percentage columns the formula fills, and the formula's own; `owner` is the data
    // block they belong to. Each percentage given is one term the formula may hold.
    void AttachDiscounts(DataObj* first, DataObj* second, DataObj* formula, void* owner);
    int GetMaxTerms() const { return m_nMaxTerms; }

    bool IsValidValue(const DataObj& value) override;

private:
    // No limit until percentages are attached.
    int m_nMaxTerms = 0;
};

}  // namespace erp
