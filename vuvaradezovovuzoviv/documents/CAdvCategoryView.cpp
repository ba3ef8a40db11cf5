/*
 * Ties the controls of the category form to the fields of the document's head record, then adds
 * the tab manager through which the bands grid is reached.
 */
#include "vuvaradezovovuzoviv/documents/CAdvCategoryView.h"

#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "vuvaradezovovuzoviv/documents/CAdvCategoryTabber.h"
#include "vuvaradezovovuzoviv/documents/DAdvCategory.h"

namespace pactforms {

IMPLEMENT_DYNCREATE(CAdvCategoryView, CMasterFormView)

void CAdvCategoryView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DAdvCategory*>(GetUiDocument());
    pacttables::TAdvCategoryHead* head = document ? document->GetHead() : nullptr;
    // The head is null when the document is of another type or has no master of the expected type.
    // The links below take addresses inside that record, so the form then gets neither links nor
    // tabs.
    if (!head) return;
    AddLink(IDC_CAT_TYPE, "QV_AdvCategory_CatType", head, &head->CatType,
            RUNTIME_CLASS(CEnumCombo));
    AddLink(IDC_CAT_CATEGORY, "QV_AdvCategory_Category", head, &head->Category,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_CAT_DESCRIPTION, "QV_AdvCategory_Description", head, &head->Description,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_CAT_START, "QV_AdvCategory_ValidityStartingDate", head, &head->ValidityStartingDate,
            RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_CAT_END, "QV_AdvCategory_ValidityEndingDate", head, &head->ValidityEndingDate,
            RUNTIME_CLASS(CDateEdit));
    // The check box carries its own caption, set on the control that AddLink returns and skipped
    // when it returns none.
    if (CParsedCtrl* sum = AddLink(IDC_CAT_MATURED_SUM, "QV_AdvCategory_IsMaturedSum", head,
                                   &head->IsMaturedSum, RUNTIME_CLASS(CBoolButton)))
        sum->SetWindowText(_TB("Accumulo Credito"));
    AddTabManager(IDC_CAT_TABBER, RUNTIME_CLASS(CAdvCategoryTabber), "CAdvCategoryTabber");
}

}  // namespace pactforms
