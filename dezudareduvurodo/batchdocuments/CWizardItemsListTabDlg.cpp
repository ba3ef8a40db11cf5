/*
 * Shows the document's item list in a grid and has the document check it on Next. Back empties the
 * list, so returning to the item choice discards both the rows and the ticks made on them.
 */
#include "dezudareduvurodo/batchdocuments/CWizardItemsListTabDlg.h"

#include "dezudareduvurodo/batchdocuments/BDWizardCreaCommPlan.h"
#include "dezudareduvurodo/batchdocuments/CWizardItemsListBodyEdit.h"
#include "dezudareduvurodo/batchdocuments/DBTCommPlanDetail.h"
#include "dezudareduvurodo/batchdocuments/DBTGenericDiscount.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CWizardItemsListTabDlg, CWizardTabDialog)

CWizardItemsListTabDlg::CWizardItemsListTabDlg()
    : CWizardTabDialog("ItemsList", IDD_WCP_ITEMS_LIST_PAGE) {}

void CWizardItemsListTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDWizardCreaCommPlan*>(GetUiDocument());
    if (!d || !d->GetItemsList()) return;
    AddLink(IDC_WCP_ITEMS_GRID, d->GetItemsList(), RUNTIME_CLASS(CWizardItemsListBodyEdit), nullptr,
            "AnalisiConfermate");
}

int CWizardItemsListTabDlg::OnWizardNext() {
    auto* d = dynamic_cast<BDWizardCreaCommPlan*>(GetUiDocument());
    // A failed check and a missing document both give 1.
    return d && d->ChecksItemsList() ? 0 : 1;
}

int CWizardItemsListTabDlg::OnWizardBack() {
    auto* d = dynamic_cast<BDWizardCreaCommPlan*>(GetUiDocument());
    // The done test comes before RemoveAll, so a finished run keeps its list.
    if (!d || d->IsDone()) return 1;
    d->GetItemsList()->RemoveAll();
    return 0;
}

}  // namespace tradebatches
