#pragma once
#include "erp/sales/SaleDocUi.h"
#include "tbgeneric/Export.h"

namespace hubforms {

// The empties-only return's form (host form 5991): the header with the inventory reason and
// its description.
class TB_EXPORT CReturnsCustVuotiViewView : public erp::CSaleDocView {
    DECLARE_DYNCREATE(CReturnsCustVuotiViewView)
public:
    CReturnsCustVuotiViewView();
    void BuildDataControlLinks() override;
};

}  // namespace hubforms
