/*
 * Puts the deposit list into the tab's grid. The way there leads from the window's document to its
 * CDDepositoVodezAzeduvaz client document, found by runtime class, and on to the data block that
 * one holds.
 */
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvazTabDlg.h"

#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvaz.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvazBodyEdit.h"
#include "vodezazeduvaz/purchasesaddons/DBTDepositoVodezAzeduvaz.h"
#include "vodezazeduvaz/purchasesaddons/DepositoVodezAzeduvazIds.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CDDepositoVodezAzeduvazTabDlg, CTabDialog)

CDDepositoVodezAzeduvazTabDlg::CDDepositoVodezAzeduvazTabDlg()
    : CTabDialog("DepositoVodezAzeduvaz", IDD_DEPOSITO_VODEZAZEDUVAZ_TAB) {}

void CDDepositoVodezAzeduvazTabDlg::BuildDataControlLinks() {
    const auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    const auto* monitor = document ? dynamic_cast<CDDepositoVodezAzeduvaz*>(document->GetClientDoc(
                                         RUNTIME_CLASS(CDDepositoVodezAzeduvaz)))
                                   : nullptr;
    DBTDepositoVodezAzeduvaz* list = monitor ? monitor->GetDBTDepositoVodezAzeduvaz() : nullptr;
    // A missing step in that chain leaves the grid unlinked. This is so in unattended mode, where
    // the client document creates no list.
    if (!list) return;
    AddLink(IDC_DEPOSITO_VODEZAZEDUVAZ_GRID, list, RUNTIME_CLASS(CDDepositoVodezAzeduvazBodyEdit),
            nullptr, "DepositoVodezAzeduvaz");
}

}  // namespace cratespurchaseshooks
