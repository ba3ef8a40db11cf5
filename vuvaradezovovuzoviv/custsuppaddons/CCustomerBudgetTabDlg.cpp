/*
 * Puts the budget grid on a tab of the customer form. BuildDataControlLinks finds the
 * CDCustomerBudget client through the document and links the client's rows to the grid class,
 * which defines the columns.
 */
#include "vuvaradezovovuzoviv/custsuppaddons/CCustomerBudgetTabDlg.h"

#include "tbgeneric/SourceStrings.h"
#include "tbges/CAbstractFormDoc.h"
#include "vuvaradezovovuzoviv/custsuppaddons/CCustomerBudgetBodyEdit.h"
#include "vuvaradezovovuzoviv/custsuppaddons/CDCustomerBudget.h"
#include "vuvaradezovovuzoviv/custsuppaddons/DBTCustomerBudget.h"
#include "vuvaradezovovuzoviv/custsuppaddons/PactPartiesHooksIds.h"

namespace pactpartieshooks {

IMPLEMENT_DYNCREATE(CCustomerBudgetTabDlg, CTabDialog)

CCustomerBudgetTabDlg::CCustomerBudgetTabDlg()
    : CTabDialog("CustomerBudget", IDD_CUSTOMER_BUDGET) {}

std::string CCustomerBudgetTabDlg::GetTitle() const {
    return _TB("Budget di fine anno");
}

void CCustomerBudgetTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* client = document ? dynamic_cast<CDCustomerBudget*>(
                                  document->GetClientDoc(RUNTIME_CLASS(CDCustomerBudget)))
                            : nullptr;
    // The client has rows only once its OnAttachData has found a customer document; without them
    // the tab is left without a grid.
    if (!client || !client->GetBudgetDBT()) return;
    AddLink(IDC_BUDGET_GRID, client->GetBudgetDBT(), RUNTIME_CLASS(CCustomerBudgetBodyEdit),
            nullptr, "CustomerBudget");
}

}  // namespace pactpartieshooks
