/*
 * Adds a single dialog to the tab manager, pairing its runtime class with the same template id
 * that the dialog's constructor passes to CTabDialog.
 */
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvazTabber.h"

#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvazTabDlg.h"
#include "vodezazeduvaz/purchasesaddons/DepositoVodezAzeduvazIds.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CDDepositoVodezAzeduvazTabber, CTabManager)

void CDDepositoVodezAzeduvazTabber::Customize() {
    AddDialog(RUNTIME_CLASS(CDDepositoVodezAzeduvazTabDlg), IDD_DEPOSITO_VODEZAZEDUVAZ_TAB, -1);
}

}  // namespace cratespurchaseshooks
