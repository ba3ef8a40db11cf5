/*
 * Gives the cargo plan's tab manager its one page, created from the run-time class of the lines
 * dialog.
 */
#include "roviradavorov/documents/CCargoPlanTabber.h"

#include "roviradavorov/documents/CCargoPlanDetailTabDlg.h"
#include "roviradavorov/documents/DocumentsIds.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CCargoPlanTabber, CTabManager)

void CCargoPlanTabber::Customize() {
    AddDialog(RUNTIME_CLASS(CCargoPlanDetailTabDlg), IDD_CARGO_PLAN_DETAIL);
}

}  // namespace haulforms
