/*
 * Binds the controls of the administrative-discount tab to the row held by the open return. The
 * lookup goes from the tab's document to its DBTSaleAdminDiscounts block and on to the block's
 * record, and each step passes null along when the one before finds nothing. Linking then stops
 * without adding a control.
 */
#include "dezudareduvurodo/salesaddons/CSaleDocAdminDiscountTabDlg.h"

#include "dezudareduvurodo/components/PlanDiscountControls.h"
#include "dezudareduvurodo/dbl/TSaleAdminDiscounts.h"
#include "dezudareduvurodo/salesaddons/DBTSaleAdminDiscounts.h"
#include "dezudareduvurodo/salesaddons/SalesHooksIds.h"
#include "erp/sales/DReturnToSupplier.h"
#include "tbgenlib/ParsedControls.h"

namespace tradesaleshooks {

IMPLEMENT_DYNCREATE(CSaleDocAdminDiscountTabDlg, CTabDialog)

CSaleDocAdminDiscountTabDlg::CSaleDocAdminDiscountTabDlg()
    : CTabDialog("AdminDiscount", IDD_ADMIN_DISCOUNT) {}

// The const_cast is there because GetUiDocument is called on a non-const object; a document of
// another class gives null.
erp::DReturnToSupplier* CSaleDocAdminDiscountTabDlg::GetReturnToSupplier() const {
    return dynamic_cast<erp::DReturnToSupplier*>(
        const_cast<CSaleDocAdminDiscountTabDlg*>(this)->GetUiDocument());
}

DBTSaleAdminDiscounts* CSaleDocAdminDiscountTabDlg::GetDBT() const {
    erp::DReturnToSupplier* document = GetReturnToSupplier();
    return document ? dynamic_cast<DBTSaleAdminDiscounts*>(
                          document->GetDBTObject(RUNTIME_CLASS(DBTSaleAdminDiscounts)))
                    : nullptr;
}

tradetables::TSaleAdminDiscounts* CSaleDocAdminDiscountTabDlg::GetAdminDiscounts() const {
    DBTSaleAdminDiscounts* block = GetDBT();
    return block ? block->GetAdminDiscounts() : nullptr;
}

void CSaleDocAdminDiscountTabDlg::BuildDataControlLinks() {
    tradetables::TSaleAdminDiscounts* row = GetAdminDiscounts();
    if (!row) return;
    tradeparts::LinkAdminDiscounts(*this, *row, kAdminDiscountIds, RUNTIME_CLASS(CMoneyStatic));
}

}  // namespace tradesaleshooks
