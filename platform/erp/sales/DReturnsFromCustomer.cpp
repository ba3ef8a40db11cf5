#include "erp/sales/DReturnsFromCustomer.h"

namespace erp {

IMPLEMENT_DYNCREATE(DReturnsFromCustomer, DSaleDoc)

}  // namespace erp
