#pragma once
#include "erp/sales/CDocumentsLoadingView.h"
#include "tbgeneric/Export.h"

namespace erp {

// The sale-order loading form of the purchase side: the sales form's window and the supplier
// of a new purchase order.
class TB_EXPORT CSaleToPurchaseOrderLoadingView : public CDocumentsLoadingView {
    DECLARE_DYNCREATE(CSaleToPurchaseOrderLoadingView)
public:
    static constexpr UINT IDC_SUPPLIER = 16849;
    void BuildDataControlLinks() override;
};

}  // namespace erp
