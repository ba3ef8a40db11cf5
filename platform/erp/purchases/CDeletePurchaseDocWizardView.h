/*
 * Declares the form of the deletion wizard, which does no more than host the tab manager.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class TB_EXPORT CDeletePurchaseDocWizardView : public CMasterFormView {
    DECLARE_DYNCREATE(CDeletePurchaseDocWizardView)
public:
    CDeletePurchaseDocWizardView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
