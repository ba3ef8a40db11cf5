#include "erp/sales/DItemsCustomers.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/items/HKLItems.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace items_customers_ids;

IMPLEMENT_DYNCREATE(DItemsCustomers, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(DItemsCustomersView, CMasterFormView)
IMPLEMENT_DYNCREATE(CItemCustomersTabManager, CTabManager)
IMPLEMENT_DYNCREATE(CItemCustomersConditionsTabDlg, CTabDialog)

bool DItemsCustomers::OnAttachData() {
    Attach(new DBTItemsCustomers(this));
    m_pHKLItems = dynamic_cast<HKLItems*>(AttachHotLink(new HKLItems, "Items"));
    m_pHKLCustomers = dynamic_cast<HKLCustSupp*>(AttachHotLink(new HKLCustSupp, "Customers"));
    return true;
}

TItemCustomers* DItemsCustomers::GetItemCustomers() const {
    DBTItemsCustomers* master = GetItemsCustomersDBT();
    return master ? master->GetItemCustomers() : nullptr;
}

void DItemsCustomersView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DItemsCustomers*>(GetUiDocument());
    TItemCustomers* rec = document ? document->GetItemCustomers() : nullptr;
    if (!rec) return;
    AddLink(IDC_ITEM, "ERP_ItemCustomers_Item", rec, &rec->Item, RUNTIME_CLASS(CStrEdit),
            document->GetItemLink());
    AddLink(IDC_CUSTOMER, "ERP_ItemCustomers_Customer", rec, &rec->Customer,
            RUNTIME_CLASS(CStrEdit), document->GetCustomerLink());
    AddTabManager(IDC_ITEMS_CUSTOMERS_TABS, RUNTIME_CLASS(CItemCustomersTabManager),
                  "CItemCustomersTabManager");
}

void CItemCustomersTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CItemCustomersConditionsTabDlg), IDD_CONDITIONS);
}

void CItemCustomersConditionsTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DItemsCustomers*>(GetUiDocument());
    TItemCustomers* rec = document ? document->GetItemCustomers() : nullptr;
    if (!rec) return;
    AddLink(IDC_PRICE, "ERP_ItemCustomers_Price", rec, &rec->Price, RUNTIME_CLASS(CMoneyEdit));
    AddLink(IDC_DISCOUNT_FORMULA, "ERP_ItemCustomers_DiscountFormula", rec, &rec->DiscountFormula,
            RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
