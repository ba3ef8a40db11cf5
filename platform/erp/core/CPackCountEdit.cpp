/*
 * Refuses a pack count that would not fit an int once rounded.
 */
#include "erp/core/CPackCountEdit.h"

#include <climits>
#include <cmath>
#include <variant>

namespace erp {

IMPLEMENT_DYNCREATE(CPackCountEdit, CQuantityEdit)

bool CPackCountEdit::IsValidValue(const DataObj& value) {
    const DbValue stored = value.GetDbValue();
    const auto* count = std::get_if<double>(&stored);
    // Rounding comes first: 2147483647.4 passes, 2147483647.5 does not. A value not stored as a
    // double passes unchecked.
    return !count || std::fabs(std::round(*count)) <= static_cast<double>(INT_MAX);
}

}  // namespace erp
