#include "erp/purchases/CPurchaseDocTabManager.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseDocTabManager, CTabManager)

}  // namespace erp
