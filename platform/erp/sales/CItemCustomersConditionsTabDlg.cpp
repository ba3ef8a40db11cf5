/*
 * Links the price and discount formula of the item-customer record to the conditions page.
 */
#include "erp/sales/CItemCustomersConditionsTabDlg.h"

#include "erp/sales/DItemsCustomers.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace items_customers_ids;

IMPLEMENT_DYNCREATE(CItemCustomersConditionsTabDlg, CTabDialog)

CItemCustomersConditionsTabDlg::CItemCustomersConditionsTabDlg()
    : CTabDialog("Conditions", IDD_CONDITIONS) {}

void CItemCustomersConditionsTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DItemsCustomers*>(GetUiDocument());
    // Null both when the document is of another type and when it has no record, so one test covers
    // the two cases.
    TItemCustomers* rec = document ? document->GetItemCustomers() : nullptr;
    if (!rec) return;
    // Unlike a link to a loose document field, this one passes the record too.
    AddLink(IDC_PRICE, "ERP_ItemCustomers_Price", rec, &rec->Price, RUNTIME_CLASS(CMoneyEdit));
    AddLink(IDC_DISCOUNT_FORMULA, "ERP_ItemCustomers_DiscountFormula", rec, &rec->DiscountFormula,
            RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
