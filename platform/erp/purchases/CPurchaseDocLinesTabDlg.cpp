/*
 * Puts the grid on the lines tab of a purchase document, choosing its class by the kind of
 * document. Both grids show the same line table under the same control id.
 */
#include "erp/purchases/CPurchaseDocLinesTabDlg.h"

#include "erp/purchases/CPurchaseDocDetailBodyEdit.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DBillOfLading.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseDocLinesTabDlg, CTabDialog)

using namespace purchases_ids;

CPurchaseDocLinesTabDlg::CPurchaseDocLinesTabDlg() : CTabDialog("Lines", IDD_PD_LINES_TAB) {}

void CPurchaseDocLinesTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DPurchaseDoc*>(GetUiDocument());
    if (!document) return;
    // Classes derived from the bill of lading match too, and so get the packs columns.
    if (document->IsKindOf(RUNTIME_CLASS(DBillOfLading)))
        AddLink(IDC_PD_LINES, document->GetLinesDBT(), RUNTIME_CLASS(CBoLDetailBodyEdit), nullptr,
                "CBoLDetailBodyEdit");
    else
        AddLink(IDC_PD_LINES, document->GetLinesDBT(), RUNTIME_CLASS(CPurchaseDocDetailBodyEdit),
                nullptr, "CPurchaseDocDetailBodyEdit");
}

}  // namespace erp
