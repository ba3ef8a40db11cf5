/*
 * Titles the tab of the plan's lines and fills it with a single grid, whose rows come from the
 * cargo plan document and whose columns come from CCargoPlanBodyEdit.
 */
#include "roviradavorov/documents/CCargoPlanDetailTabDlg.h"

#include "roviradavorov/documents/CCargoPlanBodyEdit.h"
#include "roviradavorov/documents/DCargoPlan.h"
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/SourceStrings.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CCargoPlanDetailTabDlg, CTabDialog)

CCargoPlanDetailTabDlg::CCargoPlanDetailTabDlg()
    : CTabDialog("CargoPlanDetail", IDD_CARGO_PLAN_DETAIL) {}

std::string CCargoPlanDetailTabDlg::GetTitle() const {
    return _TB("Righe");
}

void CCargoPlanDetailTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DCargoPlan*>(GetUiDocument());
    // A document of another type casts to null, and the tab then stays without its grid.
    if (!document) return;
    AddLink(IDC_CP_GRID, document->GetDBTCargoPlanDetail(), RUNTIME_CLASS(CCargoPlanBodyEdit),
            nullptr, "CargoPlan", _TB("CargoPlanDetail"));
}

}  // namespace haulforms
