#include "erp/sales/DReceipt.h"

namespace erp {

IMPLEMENT_DYNCREATE(DReceipt, DSaleDoc)

}  // namespace erp
