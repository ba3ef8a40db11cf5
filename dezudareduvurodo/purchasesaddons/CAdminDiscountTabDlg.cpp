/*
 * Binds a purchase document's administrative-discount row to its tab. Each getter builds on the
 * one before: the UI document, then the block found on it, then the block's record, with null
 * passed along when a step finds nothing. The money control handed to the shared linking function
 * is CNAMoneyStatic, not the CMoneyStatic of the order's tab.
 */
#include "dezudareduvurodo/purchasesaddons/CAdminDiscountTabDlg.h"

#include "dezudareduvurodo/components/PlanDiscountControls.h"
#include "dezudareduvurodo/dbl/TPurchaseAdminDiscounts.h"
#include "dezudareduvurodo/purchasesaddons/DBTPurchaseAdminDiscounts.h"
#include "dezudareduvurodo/purchasesaddons/PurchasesHooksIds.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "tbgenlib/CNAMoneyStatic.h"

namespace tradepurchaseshooks {

IMPLEMENT_DYNCREATE(CAdminDiscountTabDlg, CTabDialog)

CAdminDiscountTabDlg::CAdminDiscountTabDlg() : CTabDialog("AdminDiscount", IDD_ADMIN_DISCOUNT) {}

erp::DPurchaseDoc* CAdminDiscountTabDlg::GetPurchase() const {
    // const is cast away for the sake of GetUiDocument alone.
    return dynamic_cast<erp::DPurchaseDoc*>(
        const_cast<CAdminDiscountTabDlg*>(this)->GetUiDocument());
}

DBTPurchaseAdminDiscounts* CAdminDiscountTabDlg::GetDBT() const {
    erp::DPurchaseDoc* document = GetPurchase();
    return document ? dynamic_cast<DBTPurchaseAdminDiscounts*>(
                          document->GetDBTObject(RUNTIME_CLASS(DBTPurchaseAdminDiscounts)))
                    : nullptr;
}

tradetables::TPurchaseAdminDiscounts* CAdminDiscountTabDlg::GetAdminDiscounts() const {
    DBTPurchaseAdminDiscounts* block = GetDBT();
    return block ? block->GetAdminDiscounts() : nullptr;
}

void CAdminDiscountTabDlg::BuildDataControlLinks() {
    tradetables::TPurchaseAdminDiscounts* row = GetAdminDiscounts();
    // With no document, block or record the controls stay unlinked.
    if (!row) return;
    tradeparts::LinkAdminDiscounts(*this, *row, kAdminDiscountIds, RUNTIME_CLASS(CNAMoneyStatic));
}

}  // namespace tradepurchaseshooks
