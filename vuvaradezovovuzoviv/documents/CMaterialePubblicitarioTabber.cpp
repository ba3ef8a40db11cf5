/*
 * Adds the dialog of the movement's lines to the tab manager, under the same dialog id that the
 * dialog's constructor passes to its base.
 */
#include "vuvaradezovovuzoviv/documents/CMaterialePubblicitarioTabber.h"

#include "vuvaradezovovuzoviv/documents/CMaterialePubblicitarioTabDlg.h"
#include "vuvaradezovovuzoviv/documents/PactFormsIds.h"

namespace pactforms {

IMPLEMENT_DYNCREATE(CMaterialePubblicitarioTabber, CTabManager)

void CMaterialePubblicitarioTabber::Customize() {
    AddDialog(RUNTIME_CLASS(CMaterialePubblicitarioTabDlg), IDD_MATERIALE_MOVIMENTI);
}

}  // namespace pactforms
