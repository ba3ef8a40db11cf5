#pragma once
// The rows of one discount string as the pop-up shows them, in memory only: a document's
// block that is never attached to it, so never read nor saved. Of its record only the type and
// the value of each row are used.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace tradetables {
class TItemSuppDiscounts;
}

namespace tradeparts {

class TB_EXPORT DBTDiscountRows : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTDiscountRows)
public:
    tradetables::TItemSuppDiscounts* GetCurrent() const;
    tradetables::TItemSuppDiscounts* GetLine(int row) const;
    tradetables::TItemSuppDiscounts* GetLine() const;

    // The rows of a string: one a token, an amount when it starts with "e", else a
    // percentage; the rows before are dropped.
    void LoadFromString(const std::string& discounts);
    // The string of the rows, in their order.
    std::string ToString() const;

protected:
    DBTDiscountRows(CAbstractFormDoc* document, const std::string& name);
};

}  // namespace tradeparts
