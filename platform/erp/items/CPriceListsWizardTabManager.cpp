/*
 * Adds the wizard's two pages in the order of the work: first the items and price list, then the
 * operation on the prices.
 */
#include "erp/items/CPriceListsWizardTabManager.h"

#include "erp/items/CDataInsertionMasterPriceListPage.h"
#include "erp/items/CEditOperationsOnPriceEDiscountPage.h"
#include "erp/items/PriceListsWizard.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPriceListsWizardTabManager, CTabManager)

void CPriceListsWizardTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CDataInsertionMasterPriceListPage), price_wizard_ids::IDD_SELECTION);
    AddDialog(RUNTIME_CLASS(CEditOperationsOnPriceEDiscountPage), price_wizard_ids::IDD_OPERATION);
}

}  // namespace erp
