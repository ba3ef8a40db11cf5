/*
 * Links the tab's grid control to the bands buffer of the category document and leaves the columns
 * to the grid class.
 */
#include "vuvaradezovovuzoviv/documents/CAdvCategoryTabDlg.h"

#include "tbgeneric/SourceStrings.h"
#include "vuvaradezovovuzoviv/documents/CAdvCategoryBodyEdit.h"
#include "vuvaradezovovuzoviv/documents/DAdvCategory.h"
#include "vuvaradezovovuzoviv/documents/PactFormsIds.h"

namespace pactforms {

IMPLEMENT_DYNCREATE(CAdvCategoryTabDlg, CTabDialog)

CAdvCategoryTabDlg::CAdvCategoryTabDlg() : CTabDialog("AdvCategoryFasce", IDD_ADV_CATEGORY_FASCE) {}

std::string CAdvCategoryTabDlg::GetTitle() const {
    return _TB("Fasce");
}

void CAdvCategoryTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DAdvCategory*>(GetUiDocument());
    // Under a document of another type there is no bands buffer to link, so the tab stays without
    // its grid link.
    if (!document) return;
    AddLink(IDC_CAT_BANDS, document->GetDBTAdvCategoryDetail(), RUNTIME_CLASS(CAdvCategoryBodyEdit),
            nullptr, "CategoriaPubblicitaQta");
}

}  // namespace pactforms
