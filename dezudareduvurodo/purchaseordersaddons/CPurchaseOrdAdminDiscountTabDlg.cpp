/*
 * Binds the order's administrative-discount row to the tab's controls. The lookup is a chain: the
 * tab's UI document is cast to a purchase order, the order is asked for its administrative block,
 * and the block for its record. A step that fails gives null and the next getter passes it on, so
 * BuildDataControlLinks needs one test at the end.
 */
#include "dezudareduvurodo/purchaseordersaddons/CPurchaseOrdAdminDiscountTabDlg.h"

#include "dezudareduvurodo/components/PlanDiscountControls.h"
#include "dezudareduvurodo/dbl/TPurchaseOrdAdminDiscounts.h"
#include "dezudareduvurodo/purchaseordersaddons/DBTPurchaseOrdAdminDiscounts.h"
#include "dezudareduvurodo/purchaseordersaddons/PurchaseOrdersHooksIds.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "tbgenlib/ParsedControls.h"

namespace tradepurchaseordershooks {

IMPLEMENT_DYNCREATE(CPurchaseOrdAdminDiscountTabDlg, CTabDialog)

CPurchaseOrdAdminDiscountTabDlg::CPurchaseOrdAdminDiscountTabDlg()
    : CTabDialog("AdminDiscount", IDD_ADMIN_DISCOUNT) {}

erp::DPurchaseOrder* CPurchaseOrdAdminDiscountTabDlg::GetPurchaseOrder() const {
    // GetUiDocument is called on a non-const this, hence the const_cast; a document of another
    // class gives null.
    return dynamic_cast<erp::DPurchaseOrder*>(
        const_cast<CPurchaseOrdAdminDiscountTabDlg*>(this)->GetUiDocument());
}

DBTPurchaseOrdAdminDiscounts* CPurchaseOrdAdminDiscountTabDlg::GetDBT() const {
    erp::DPurchaseOrder* document = GetPurchaseOrder();
    return document ? dynamic_cast<DBTPurchaseOrdAdminDiscounts*>(
                          document->GetDBTObject(RUNTIME_CLASS(DBTPurchaseOrdAdminDiscounts)))
                    : nullptr;
}

tradetables::TPurchaseOrdAdminDiscounts* CPurchaseOrdAdminDiscountTabDlg::GetAdminDiscounts()
    const {
    DBTPurchaseOrdAdminDiscounts* block = GetDBT();
    return block ? block->GetAdminDiscounts() : nullptr;
}

void CPurchaseOrdAdminDiscountTabDlg::BuildDataControlLinks() {
    tradetables::TPurchaseOrdAdminDiscounts* row = GetAdminDiscounts();
    // Without a row the tab keeps no linked controls.
    if (!row) return;
    tradeparts::LinkAdminDiscounts(*this, *row, kAdminDiscountIds, RUNTIME_CLASS(CMoneyStatic));
}

}  // namespace tradepurchaseordershooks
