/*
 * Registers the second wizard page and gives it its title and dialog id; it links no controls
 * itself.
 */
#include "erp/purchases/CDeletePurchaseDocWizard2TabDialog.h"

#include "erp/purchases/BDPurchasesDocDeleting.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDeletePurchaseDocWizard2TabDialog, CTabDialog)

CDeletePurchaseDocWizard2TabDialog::CDeletePurchaseDocWizard2TabDialog()
    : CTabDialog("Options", ids::DeletePurchaseDocWizardPage2) {}

}  // namespace erp
