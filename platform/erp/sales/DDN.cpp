#include "erp/sales/DDN.h"

namespace erp {

IMPLEMENT_DYNCREATE(DDN, DSaleDoc)

}  // namespace erp
