#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

// The window of a purchase order: its header and the tab manager 11376, whose lines tab 5416
// holds the lines grid.
class CPurchaseOrderView : public CMasterFormView {
    DECLARE_DYNCREATE(CPurchaseOrderView)
public:
    CPurchaseOrderView() : CMasterFormView("CPurchaseOrderView") {}
    void BuildDataControlLinks() override;
};

}  // namespace erp
