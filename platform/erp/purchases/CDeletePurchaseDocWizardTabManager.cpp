/*
 * Sets up the two pages of the deletion wizard, each created from its runtime class under its own
 * page id.
 */
#include "erp/purchases/CDeletePurchaseDocWizardTabManager.h"

#include "erp/purchases/BDPurchasesDocDeleting.h"
#include "erp/purchases/CDeletePurchaseDocWizard1TabDialog.h"
#include "erp/purchases/CDeletePurchaseDocWizard2TabDialog.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDeletePurchaseDocWizardTabManager, CTabManager)

void CDeletePurchaseDocWizardTabManager::Customize() {
    // The selection of kinds is added first, the options after it.
    AddDialog(RUNTIME_CLASS(CDeletePurchaseDocWizard1TabDialog), ids::DeletePurchaseDocWizardPage1);
    AddDialog(RUNTIME_CLASS(CDeletePurchaseDocWizard2TabDialog), ids::DeletePurchaseDocWizardPage2);
}

}  // namespace erp
