#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

// The window of a purchase document: its header and the lines grid.
class CPurchaseDocView : public CMasterFormView {
    DECLARE_DYNCREATE(CPurchaseDocView)
public:
    CPurchaseDocView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
