/*
 * Sets up the chart of accounts as a plain code document: DBTCodeDescription loads and checks the
 * account by its code, and CDHostFind is given the two columns Account and Description.
 */
#include "erp/core/DChartOfAccounts.h"

#include "erp/core/CDHostFind.h"
#include "erp/core/DBTCodeDescription.h"
#include "erp/core/TChartOfAccounts.h"

namespace erp {

IMPLEMENT_DYNCREATE(DChartOfAccounts, CAbstractFormDoc)

bool DChartOfAccounts::OnAttachData() {
    Attach(new DBTCodeDescription(RUNTIME_CLASS(TChartOfAccounts), this, "ChartOfAccounts",
                                  "ledger account"));
    CDHostFind::AttachTo(*this, {"Account", "Description"});
    return true;
}

bool DChartOfAccounts::OnInitDocument() {
    SetFormTitle("Chart of accounts");
    return true;
}

}  // namespace erp
