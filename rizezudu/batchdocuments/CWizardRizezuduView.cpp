/*
 * Builds the sale wizard from its three pages and makes the window title from the page shown. The
 * page ids tie the two together: each dialog is added under its id, and GetTitle turns the active
 * id into a caption.
 */
#include "rizezudu/batchdocuments/CWizardRizezuduView.h"

#include "rizezudu/batchdocuments/CWizardRizezuduBeniTabDlg.h"
#include "rizezudu/batchdocuments/CWizardRizezuduSalesTabDlg.h"
#include "rizezudu/batchdocuments/CWizardRizezuduSelectionsTabDlg.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CTabManager.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CWizardRizezuduView, CWizardFormView)

CWizardRizezuduView::CWizardRizezuduView()
    : CWizardFormView("WizardCargoPlan", IDD_WIZARD_RIZEZUDU) {}

void CWizardRizezuduView::CustomizeTabWizard(CTabManager* pages) {
    // The order matters: the goods page shows the list filled by the first page's Next, and the
    // sale runs from the last page.
    pages->AddDialog(RUNTIME_CLASS(CWizardRizezuduSelectionsTabDlg), IDD_WR_SELECTIONS_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CWizardRizezuduBeniTabDlg), IDD_WR_GOODS_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CWizardRizezuduSalesTabDlg), IDD_WR_SALES_PAGE);
}

std::string CWizardRizezuduView::PageCaption(UINT pageId) {
    switch (pageId) {
        case IDD_WR_SELECTIONS_PAGE:
            return _TB("Selezioni");
        case IDD_WR_GOODS_PAGE:
            return _TB("Lista Beni");
        case IDD_WR_SALES_PAGE:
            return _TB("Operazioni sul DDT");
        default:
            // An unknown id gives an empty caption, so a page added to the wizard needs a case
            // here too.
            return {};
    }
}

std::string CWizardRizezuduView::GetTitle() const {
    const CTabManager* pages = GetPages();
    const bool active = pages && pages->GetActiveDlg();
    // With no active page the title is just "Genera DDT - ".
    TB_ASSERT(active, "CWizardRizezuduView::UpdateTitle");
    return _TB("Genera DDT") + " - " +
           (active ? PageCaption(pages->GetActiveDialogId()) : std::string());
}

}  // namespace lendbatches
