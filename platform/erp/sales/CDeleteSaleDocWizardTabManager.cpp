/*
 * Gives the deleting wizard its two pages, the selection before the options.
 */
#include "erp/sales/CDeleteSaleDocWizardTabManager.h"

#include "erp/sales/BDSalesDocDeleting.h"
#include "erp/sales/CDeleteSaleDocWizard1TabDialog.h"
#include "erp/sales/CDeleteSaleDocWizard2TabDialog.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDeleteSaleDocWizardTabManager, CTabManager)

void CDeleteSaleDocWizardTabManager::Customize() {
    // The id matches the one the page's constructor passes to its base.
    AddDialog(RUNTIME_CLASS(CDeleteSaleDocWizard1TabDialog), ids::DeleteSaleDocWizardPage1);
    AddDialog(RUNTIME_CLASS(CDeleteSaleDocWizard2TabDialog), ids::DeleteSaleDocWizardPage2);
}

}  // namespace erp
