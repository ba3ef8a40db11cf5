#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

// The window of a purchase order: its header, the lines grid and the tab manager, with no
// tab of the host's own.
class CPurchaseOrderView : public CMasterFormView {
    DECLARE_DYNCREATE(CPurchaseOrderView)
public:
    CPurchaseOrderView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
