/*
 * Blanks empty amounts when no formatter is attached, since GetWindowText tries that first.
 */
#include "tbgenlib/CNAMoneyStatic.h"

IMPLEMENT_DYNCREATE(CNAMoneyStatic, CParsedCtrl)

std::string CNAMoneyStatic::FormatValue(const DataObj& value) const {
    return value.IsEmpty() ? std::string() : value.FormatData();
}
