/*
 * Shows the document's plan editor in a grid and lets the document write the plan on Next. Back
 * empties the editor instead, so the lines entered here do not survive a return to the item list.
 */
#include "dezudareduvurodo/batchdocuments/CWizardCommPlanTabDlg.h"

#include "dezudareduvurodo/batchdocuments/BDWizardCreaCommPlan.h"
#include "dezudareduvurodo/batchdocuments/CWizardCommPlanBodyEdit.h"
#include "dezudareduvurodo/batchdocuments/DBTCommPlanDetail.h"
#include "dezudareduvurodo/batchdocuments/DBTGenericDiscount.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CWizardCommPlanTabDlg, CWizardTabDialog)

CWizardCommPlanTabDlg::CWizardCommPlanTabDlg()
    : CWizardTabDialog("ConfirmedSSCC", IDD_WCP_COMM_PLAN_PAGE) {}

void CWizardCommPlanTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDWizardCreaCommPlan*>(GetUiDocument());
    if (!d || !d->GetItemsList()) return;
    AddLink(IDC_WCP_PLAN_GRID, d->GetEditor(), RUNTIME_CLASS(CWizardCommPlanBodyEdit), nullptr,
            "WizardCommPlan");
}

int CWizardCommPlanTabDlg::OnWizardNext() {
    auto* d = dynamic_cast<BDWizardCreaCommPlan*>(GetUiDocument());
    // The write's result decides the answer: false, like a missing document, gives 1.
    return d && d->EseguiDezudAreduvurodo() ? 0 : 1;
}

int CWizardCommPlanTabDlg::OnWizardBack() {
    auto* d = dynamic_cast<BDWizardCreaCommPlan*>(GetUiDocument());
    // After the plan is done this returns early, so the editor's lines stay in place.
    if (!d || d->IsDone()) return 1;
    d->GetEditor()->RemoveAll();
    return 0;
}

}  // namespace tradebatches
