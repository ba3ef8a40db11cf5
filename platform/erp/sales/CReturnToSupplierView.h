#pragma once
#include "erp/sales/SaleDocUi.h"

namespace erp {

// The form of the return to a supplier: the sales documents' form under its own name, so
// that libraries can add their controls to it, with the inventory reasons.
class CReturnToSupplierView : public CSaleDocView {
    DECLARE_DYNCREATE(CReturnToSupplierView)
public:
    CReturnToSupplierView() : CSaleDocView("CReturnToSupplierView") {}
    void BuildDataControlLinks() override;
};

}  // namespace erp
