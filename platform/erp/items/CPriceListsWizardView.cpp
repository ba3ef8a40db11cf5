/*
 * Gives the wizard its form, whose only content set here is the tab manager that in turn adds the
 * pages.
 */
#include "erp/items/CPriceListsWizardView.h"

#include "erp/items/CPriceListsWizardTabManager.h"
#include "erp/items/PriceListsWizard.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPriceListsWizardView, CMasterFormView)

CPriceListsWizardView::CPriceListsWizardView()
    : CMasterFormView("CPriceListsWizardView", price_wizard_ids::IDD_FORM) {}

void CPriceListsWizardView::BuildDataControlLinks() {
    AddTabManager(price_wizard_ids::IDC_TABS, RUNTIME_CLASS(CPriceListsWizardTabManager),
                  "CPriceListsWizardTabManager");
}

}  // namespace erp
