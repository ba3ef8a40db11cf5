/*
 * Lets the framework create a DCreditNote from its runtime class.
 */
#include "erp/sales/DCreditNote.h"

namespace erp {

IMPLEMENT_DYNCREATE(DCreditNote, DSaleDoc)

}  // namespace erp
