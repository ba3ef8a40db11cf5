/*
 * Lets the framework create this tab from its runtime class.
 */
#include "erp/purchases/CPurchaseDocHostTabDlg.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseDocHostTabDlg, CTabDialog)

}  // namespace erp
