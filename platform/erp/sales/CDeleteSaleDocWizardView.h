/*
 * The outer window of the sales document deleting wizard, a frame around its tabbed pages.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class TB_EXPORT CDeleteSaleDocWizardView : public CMasterFormView {
    DECLARE_DYNCREATE(CDeleteSaleDocWizardView)
public:
    CDeleteSaleDocWizardView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
