/*
 * Shows the deleting wizard's form and leaves its content to a tab manager, binding no field
 * itself.
 */
#include "erp/sales/CDeleteSaleDocWizardView.h"

#include "erp/sales/BDSalesDocDeleting.h"
#include "erp/sales/CDeleteSaleDocWizardTabManager.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDeleteSaleDocWizardView, CMasterFormView)

CDeleteSaleDocWizardView::CDeleteSaleDocWizardView()
    : CMasterFormView("CDeleteSaleDocWizardView", ids::DeleteSaleDocWizardForm) {}

void CDeleteSaleDocWizardView::BuildDataControlLinks() {
    // Passed as a runtime class, so the tab manager must stay dynamically creatable.
    AddTabManager(ids::DeleteSaleDocWizardTabManager, RUNTIME_CLASS(CDeleteSaleDocWizardTabManager),
                  "CDeleteSaleDocWizardTabManager");
}

}  // namespace erp
