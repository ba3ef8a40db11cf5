#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

// The window of a purchase document: its header and the tab manager with the lines.
class CPurchaseDocView : public CMasterFormView {
    DECLARE_DYNCREATE(CPurchaseDocView)
public:
    CPurchaseDocView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
