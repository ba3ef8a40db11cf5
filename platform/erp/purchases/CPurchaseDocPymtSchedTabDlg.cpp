/*
 * Shows the instalments on a tab of their own. The rows do not come from the document itself but
 * from the payment schedule attached to it as a client document, which also adds this tab.
 */
#include "erp/purchases/CPurchaseDocPymtSchedTabDlg.h"

#include "erp/purchases/CDPurchaseDocPymtSched.h"
#include "erp/purchases/CPurchaseDocPymtSchedBodyEdit.h"
#include "erp/purchases/DBTPurchaseDocPymtSched.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseDocPymtSchedTabDlg, CTabDialog)

CPurchaseDocPymtSchedTabDlg::CPurchaseDocPymtSchedTabDlg()
    : CTabDialog("Scadenze", purchases_ids::IDD_PD_PYMTSCHED_TAB) {}

void CPurchaseDocPymtSchedTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* schedule = document ? dynamic_cast<CDPurchaseDocPymtSched*>(
                                    document->GetClientDoc(RUNTIME_CLASS(CDPurchaseDocPymtSched)))
                              : nullptr;
    // Without an attached schedule, or before its table is made, the tab stays empty.
    if (schedule && schedule->GetPymtSchedDBT())
        AddLink(purchases_ids::IDC_PD_PYMTSCHED, schedule->GetPymtSchedDBT(),
                RUNTIME_CLASS(CPurchaseDocPymtSchedBodyEdit), nullptr,
                "CPurchaseDocPymtSchedBodyEdit");
}

}  // namespace erp
