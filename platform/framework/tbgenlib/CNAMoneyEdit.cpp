/*
 * Changes only the text shown; typed text still goes through CParsedCtrl::ParseText.
 */
#include "tbgenlib/CNAMoneyEdit.h"

IMPLEMENT_DYNCREATE(CNAMoneyEdit, CParsedCtrl)

std::string CNAMoneyEdit::FormatValue(const DataObj& value) const {
    return value.IsEmpty() ? std::string() : value.FormatData();
}
