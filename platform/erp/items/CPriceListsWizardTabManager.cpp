#include "erp/items/CPriceListsWizardTabManager.h"

#include "erp/items/CDataInsertionMasterPriceListPage.h"
#include "erp/items/CEditOperationsOnPriceEDiscountPage.h"
#include "erp/items/PriceListsWizard.h"

namespace erp {

using namespace price_wizard_ids;

IMPLEMENT_DYNCREATE(CPriceListsWizardTabManager, CTabManager)

void CPriceListsWizardTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CDataInsertionMasterPriceListPage), IDD_SELECTION);
    AddDialog(RUNTIME_CLASS(CEditOperationsOnPriceEDiscountPage), IDD_OPERATION);
}

}  // namespace erp
