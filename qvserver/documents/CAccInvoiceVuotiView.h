#pragma once
#include "erp/sales/SaleDocUi.h"
#include "tbgeneric/Export.h"

namespace hubforms {

// The empties-only accompanying invoice's form (host form 5990): the header and the empties
// grid.
class TB_EXPORT CAccInvoiceVuotiView : public erp::CSaleDocView {
    DECLARE_DYNCREATE(CAccInvoiceVuotiView)
public:
    CAccInvoiceVuotiView();
    void BuildDataControlLinks() override;
};

}  // namespace hubforms
