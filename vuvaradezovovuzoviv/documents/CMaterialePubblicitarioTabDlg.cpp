/*
 * Links the tab's grid control to the lines buffer of the movement document; the grid class then
 * defines the columns on that buffer's prototype.
 */
#include "vuvaradezovovuzoviv/documents/CMaterialePubblicitarioTabDlg.h"

#include "tbgeneric/SourceStrings.h"
#include "vuvaradezovovuzoviv/documents/CMaterialePubblicitarioBodyEdit.h"
#include "vuvaradezovovuzoviv/documents/DMaterialePubblicitario.h"
#include "vuvaradezovovuzoviv/documents/PactFormsIds.h"

namespace pactforms {

IMPLEMENT_DYNCREATE(CMaterialePubblicitarioTabDlg, CTabDialog)

CMaterialePubblicitarioTabDlg::CMaterialePubblicitarioTabDlg()
    : CTabDialog("MaterialePubblicitarioMovimenti", IDD_MATERIALE_MOVIMENTI) {}

std::string CMaterialePubblicitarioTabDlg::GetTitle() const {
    return _TB("Movimenti");
}

void CMaterialePubblicitarioTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DMaterialePubblicitario*>(GetUiDocument());
    if (!document) return;
    // The link has no lookup of its own, as the item lookup belongs to a column. Its name is the
    // one the grid's constructor passes to its base.
    AddLink(IDC_MAT_LINES, document->GetDBTAdvMaterialDetail(),
            RUNTIME_CLASS(CMaterialePubblicitarioBodyEdit), nullptr, "MaterialePubblicitarioRighe");
}

}  // namespace pactforms
