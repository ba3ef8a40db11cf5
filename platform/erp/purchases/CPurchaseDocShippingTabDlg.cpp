/*
 * Links the supplier's branch on the shipping tab to the document's shipping record, with the
 * document's own branch lookup behind it.
 */
#include "erp/purchases/CPurchaseDocShippingTabDlg.h"

#include <string>

#include "erp/core/HKLCustSuppBranches.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "erp/purchases/TPurchaseDocShipping.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseDocShippingTabDlg, CTabDialog)

CPurchaseDocShippingTabDlg::CPurchaseDocShippingTabDlg()
    : CTabDialog("Shipping", purchases_ids::IDD_PD_SHIPPING_TAB) {}

void CPurchaseDocShippingTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DPurchaseDoc*>(GetUiDocument());
    TPurchaseDocShipping* shipping = document ? document->GetShipping() : nullptr;
    // No purchase document or no shipping record leaves the tab without controls.
    if (!shipping) return;
    // The link's name is the table name, an underscore and the column name, both asked of the
    // record.
    AddLink(purchases_ids::IDC_PD_BRANCH,
            std::string(TPurchaseDocShipping::GetStaticName()) + "_" +
                shipping->GetColumnName(&shipping->Branch),
            shipping, &shipping->Branch, RUNTIME_CLASS(CStrEdit), document->GetBranchLink());
}

}  // namespace erp
