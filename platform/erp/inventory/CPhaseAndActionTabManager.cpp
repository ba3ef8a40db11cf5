/*
 * Registers the runtime class so the tab manager can be created dynamically.
 */
#include "erp/inventory/CPhaseAndActionTabManager.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPhaseAndActionTabManager, CTabManager)

}  // namespace erp
