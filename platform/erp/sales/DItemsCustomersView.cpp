/*
 * Binds the item-customer view to its document. The item and customer fields get the document's
 * lookups, and the conditions are left to the tab manager, which has a link-building step of its
 * own.
 */
#include "erp/sales/DItemsCustomersView.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/items/HKLItems.h"
#include "erp/sales/CItemCustomersTabManager.h"
#include "erp/sales/DItemsCustomers.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace items_customers_ids;

IMPLEMENT_DYNCREATE(DItemsCustomersView, CMasterFormView)

DItemsCustomersView::DItemsCustomersView()
    : CMasterFormView("ItemsCustomers", IDD_ITEMS_CUSTOMERS) {}

void DItemsCustomersView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DItemsCustomers*>(GetUiDocument());
    TItemCustomers* rec = document ? document->GetItemCustomers() : nullptr;
    // Without a document of this class or its record there is nothing to bind to, and the view
    // stays without links.
    if (!rec) return;
    AddLink(IDC_ITEM, "ERP_ItemCustomers_Item", rec, &rec->Item, RUNTIME_CLASS(CStrEdit),
            document->GetItemLink());
    AddLink(IDC_CUSTOMER, "ERP_ItemCustomers_Customer", rec, &rec->Customer,
            RUNTIME_CLASS(CStrEdit), document->GetCustomerLink());
    AddTabManager(IDC_ITEMS_CUSTOMERS_TABS, RUNTIME_CLASS(CItemCustomersTabManager),
                  "CItemCustomersTabManager");
}

}  // namespace erp
