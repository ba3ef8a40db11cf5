/*
 * Makes the tab manager creatable from its run-time class.
 */
#include "erp/core/CStoragesTabManager.h"

namespace erp {

IMPLEMENT_DYNCREATE(CStoragesTabManager, CTabManager)

}  // namespace erp
