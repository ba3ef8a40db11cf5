/*
 * Builds the document for one item and one customer: its master, then a lookup for each of the two
 * codes. The view reads the lookups and the record from here.
 */
#include "erp/sales/DItemsCustomers.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/items/HKLItems.h"

namespace erp {

IMPLEMENT_DYNCREATE(DItemsCustomers, CAbstractFormDoc)

bool DItemsCustomers::OnAttachData() {
    SetFormTitle("Item customers");
    Attach(new DBTItemsCustomers(this));
    m_pHKLItems = dynamic_cast<HKLItems*>(AttachHotLink(new HKLItems, "Items"));
    m_pHKLCustomers = dynamic_cast<HKLCustSupp*>(AttachHotLink(new HKLCustSupp, "Customers"));
    return true;
}

TItemCustomers* DItemsCustomers::GetItemCustomers() const {
    DBTItemsCustomers* master = GetItemsCustomersDBT();
    // Null as long as no master is attached; callers test for it.
    return master ? master->GetItemCustomers() : nullptr;
}

}  // namespace erp
