/*
 * Gives the contract form its single tab, naming the dialog by run-time class and resource id.
 */
#include "rizezudu/documents/CContrattiTabber.h"

#include "rizezudu/documents/CContrattiDetailTabDlg.h"
#include "rizezudu/documents/LendFormsIds.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CContrattiTabber, CTabManager)

void CContrattiTabber::Customize() {
    AddDialog(RUNTIME_CLASS(CContrattiDetailTabDlg), IDD_CONTRATTI_DETAIL);
}

}  // namespace lendforms
