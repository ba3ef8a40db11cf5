/*
 * Links the page's controls to the selection fields of a DMultiSelectionItems document, which
 * holds the values the page shows. The constructor supplies the dialog's name and resource ID.
 * BuildDataControlLinks finds the document and passes the address of one of its members with each
 * control.
 */
#include "erp/items/CCategoriesSelectionsTabDlg.h"

#include "erp/items/DMultiSelectionItems.h"
#include "erp/items/MultiSelectionItemsIds.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CCategoriesSelectionsTabDlg, CTabDialog)

CCategoriesSelectionsTabDlg::CCategoriesSelectionsTabDlg()
    : CTabDialog("ItemsSelections", msi_ids::IDD_MSI_SELECTIONS) {}

void CCategoriesSelectionsTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<DMultiSelectionItems*>(GetUiDocument());
    // With a document of another type the cast gives null, and the page stays without links rather
    // than taking member addresses through a null pointer.
    if (!d) return;
    using namespace msi_ids;
    // The record argument is null because the fields are members of the document itself.
    AddLink(IDC_MSI_SEL_ITEMS, "SelArticoli", nullptr, &d->m_SelItems, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_MSI_FROM_ITEM, "DaArticolo", nullptr, &d->m_FromItem, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_MSI_TO_ITEM, "AArticolo", nullptr, &d->m_ToItem, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_MSI_SEL_COMMODITY, "SelCatMerceologica", nullptr, &d->m_SelCommodity,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_MSI_COMMODITY, "CatMerceologica", nullptr, &d->m_CommodityCtg,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_MSI_SEL_HOMOGENEOUS, "SelCatOmogenea", nullptr, &d->m_SelHomogeneous,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_MSI_HOMOGENEOUS, "CatOmogenea", nullptr, &d->m_HomogeneousCtg,
            RUNTIME_CLASS(CStrEdit));
    // The two text criteria have no button of their own to switch them on.
    AddLink(IDC_MSI_CODE_LIKE, "CodiceInizia", nullptr, &d->m_CodeLike, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_MSI_DESCRI_LIKE, "DescrizioneContiene", nullptr, &d->m_DescriLike,
            RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
