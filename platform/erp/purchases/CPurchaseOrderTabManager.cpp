#include "erp/purchases/CPurchaseOrderTabManager.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseOrderTabManager, CTabManager)

}  // namespace erp
