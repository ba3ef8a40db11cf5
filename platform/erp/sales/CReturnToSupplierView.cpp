/*
 * Builds the sales documents' form, then links the inventory reason to it.
 */
#include "erp/sales/CReturnToSupplierView.h"

namespace erp {

IMPLEMENT_DYNCREATE(CReturnToSupplierView, CSaleDocView)

void CReturnToSupplierView::BuildDataControlLinks() {
    CSaleDocView::BuildDataControlLinks();
    LinkInventoryReason(*this);
}

}  // namespace erp
