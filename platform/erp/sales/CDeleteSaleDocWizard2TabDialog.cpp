/*
 * Sets the title and form id of the wizard's second page, which links no controls itself.
 */
#include "erp/sales/CDeleteSaleDocWizard2TabDialog.h"

#include "erp/sales/BDSalesDocDeleting.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDeleteSaleDocWizard2TabDialog, CTabDialog)

CDeleteSaleDocWizard2TabDialog::CDeleteSaleDocWizard2TabDialog()
    : CTabDialog("Options", ids::DeleteSaleDocWizardPage2) {}

}  // namespace erp
