/*
 * Makes the detail grid creatable at run time under its own name.
 */
#include "erp/purchases/CBoLDetailBodyEdit.h"

namespace erp {

IMPLEMENT_DYNCREATE(CBoLDetailBodyEdit, CPurchaseDocDetailBodyEdit)

CBoLDetailBodyEdit::CBoLDetailBodyEdit() : CPurchaseDocDetailBodyEdit("CBoLDetailBodyEdit") {}

}  // namespace erp
