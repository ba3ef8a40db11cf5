#include "erp/sales/CReturnToSupplierView.h"

namespace erp {

IMPLEMENT_DYNCREATE(CReturnToSupplierView, CSaleDocView)

}  // namespace erp
