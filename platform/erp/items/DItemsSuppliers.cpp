/*
 * Wires the item-supplier form. Attaching creates the master block and the two lookups, and the
 * view then binds the record's fields to controls, handing each lookup to the control of its code.
 * The view gets the lookups from the document, so they must be attached before the links are
 * built. Saving a pair also updates the item's own row.
 */
#include "erp/items/DItemsSuppliers.h"

#include <string>

#include "erp/core/HKLCustSupp.h"
#include "erp/items/HKLItems.h"
#include "erp/items/TItem.h"
#include "tbgenlib/ParsedControls.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"

namespace erp {

IMPLEMENT_DYNCREATE(DItemsSuppliers, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(DItemsSuppliersView, CMasterFormView)
IMPLEMENT_DYNCREATE(CSuppItemDataTabManager, CTabManager)
IMPLEMENT_DYNCREATE(CLastSuppOperationTabDialog, CTabDialog)

bool DItemsSuppliers::OnAttachData() {
    SetFormTitle("Item suppliers");
    Attach(new DBTItemSuppliers(this));
    m_pHKLItems = dynamic_cast<HKLItems*>(AttachHotLink(new HKLItems, "Items"));
    auto* suppliers = new HKLCustSupp;
    suppliers->SetSelCustSupp(1);
    m_pHKLSuppliers = dynamic_cast<HKLCustSupp*>(AttachHotLink(suppliers, "Suppliers"));
    return true;
}

bool DItemsSuppliers::OnOkTransaction() {
    const TItemSuppliers* pair = GetItemSuppliers();
    // With no record or an empty item code there is no item to flag, and the save goes on.
    if (!pair || pair->Item.IsEmpty()) return true;
    // The condition on HasSuppliers leaves the row untouched when the flag is already set, as with
    // an item's second supplier.
    GetUpdatableSqlSession()->GetSqlConnection()->Execute(
        std::string("UPDATE ") + TItem::GetStaticName() +
            " SET HasSuppliers = 1 WHERE Item = ? AND HasSuppliers = 0",
        {pair->Item.GetDbValue()});
    return true;
}

TItemSuppliers* DItemsSuppliers::GetItemSuppliers() const {
    DBTItemSuppliers* master = GetItemSuppliersDBT();
    return master ? master->GetItemSuppliers() : nullptr;
}

void DItemsSuppliersView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DItemsSuppliers*>(GetUiDocument());
    TItemSuppliers* rec = document ? document->GetItemSuppliers() : nullptr;
    // Without a record there is nothing to bind, and the tab manager is not added either.
    if (!rec) return;
    AddLink(items_suppliers_ids::IDC_ITEM, "ERP_ItemSuppliers_Item", rec, &rec->Item,
            RUNTIME_CLASS(CStrEdit), document->GetItemLink());
    AddLink(items_suppliers_ids::IDC_SUPPLIER, "ERP_ItemSuppliers_Supplier", rec, &rec->Supplier,
            RUNTIME_CLASS(CStrEdit), document->GetSupplierLink());
    AddLink(items_suppliers_ids::IDC_DISABLED, "ERP_ItemSuppliers_Disabled", rec, &rec->Disabled,
            RUNTIME_CLASS(CBoolButton));
    AddTabManager(items_suppliers_ids::IDC_ITEMS_SUPPLIERS_TABS,
                  RUNTIME_CLASS(CSuppItemDataTabManager), "CSuppItemDataTabManager");
}

void CSuppItemDataTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CLastSuppOperationTabDialog),
              items_suppliers_ids::IDD_LAST_SUPP_OPERATION);
}

}  // namespace erp
