#pragma once
#include "erp/sales/SaleDocUi.h"
#include "tbgeneric/Export.h"

namespace hubforms {

// The empties-only delivery note's form: the header and the empties grid.
class TB_EXPORT CDNVuotiView : public erp::CDNView {
    DECLARE_DYNCREATE(CDNVuotiView)
public:
    void BuildDataControlLinks() override;
};

}  // namespace hubforms
