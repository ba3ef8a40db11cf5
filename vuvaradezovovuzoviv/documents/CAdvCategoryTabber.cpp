/*
 * Adds the bands dialog to the tab manager, under the same dialog id that the dialog's constructor
 * passes to its base.
 */
#include "vuvaradezovovuzoviv/documents/CAdvCategoryTabber.h"

#include "vuvaradezovovuzoviv/documents/CAdvCategoryTabDlg.h"
#include "vuvaradezovovuzoviv/documents/PactFormsIds.h"

namespace pactforms {

IMPLEMENT_DYNCREATE(CAdvCategoryTabber, CTabManager)

void CAdvCategoryTabber::Customize() {
    AddDialog(RUNTIME_CLASS(CAdvCategoryTabDlg), IDD_ADV_CATEGORY_FASCE);
}

}  // namespace pactforms
