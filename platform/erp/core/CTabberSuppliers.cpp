#include "erp/core/CTabberSuppliers.h"

namespace erp {

IMPLEMENT_DYNCREATE(CTabberSuppliers, CTabManager)

}  // namespace erp
