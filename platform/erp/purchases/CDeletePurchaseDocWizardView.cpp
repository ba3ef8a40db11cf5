/*
 * The form of the deletion wizard. It holds no fields of its own: it only adds the tab manager,
 * whose pages link their controls to the batch document.
 */
#include "erp/purchases/CDeletePurchaseDocWizardView.h"

#include "erp/purchases/BDPurchasesDocDeleting.h"
#include "erp/purchases/CDeletePurchaseDocWizardTabManager.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDeletePurchaseDocWizardView, CMasterFormView)

CDeletePurchaseDocWizardView::CDeletePurchaseDocWizardView()
    : CMasterFormView("CDeletePurchaseDocWizardView", ids::DeletePurchaseDocWizardForm) {}

void CDeletePurchaseDocWizardView::BuildDataControlLinks() {
    // The manager is registered under its class name as well as its id.
    AddTabManager(ids::DeletePurchaseDocWizardTabManager,
                  RUNTIME_CLASS(CDeletePurchaseDocWizardTabManager),
                  "CDeletePurchaseDocWizardTabManager");
}

}  // namespace erp
