#include "erp/items/CPriceListsWizardView.h"

#include "erp/items/CPriceListsWizardTabManager.h"
#include "erp/items/PriceListsWizard.h"

namespace erp {

using namespace price_wizard_ids;

IMPLEMENT_DYNCREATE(CPriceListsWizardView, CMasterFormView)

CPriceListsWizardView::CPriceListsWizardView()
    : CMasterFormView("CPriceListsWizardView", IDD_FORM) {}

void CPriceListsWizardView::BuildDataControlLinks() {
    AddTabManager(IDC_TABS, RUNTIME_CLASS(CPriceListsWizardTabManager),
                  "CPriceListsWizardTabManager");
}

}  // namespace erp
