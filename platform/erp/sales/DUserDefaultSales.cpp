/*
 * Sets up the document of a user's sales defaults: a single master record and a lookup of
 * inventory reasons.
 */
#include "erp/sales/DUserDefaultSales.h"

#include "erp/inventory/HKLInventoryReasons.h"

namespace erp {

IMPLEMENT_DYNCREATE(DUserDefaultSales, CAbstractFormDoc)

bool DUserDefaultSales::OnAttachData() {
    SetFormTitle("User sales defaults");
    Attach(new DBTUserDefaultSales(this));
    m_pHKLInventoryReasons =
        dynamic_cast<HKLInventoryReasons*>(AttachHotLink(new HKLInventoryReasons));
    return true;
}

TUserDefaultSales* DUserDefaultSales::GetDefaults() const {
    DBTUserDefaultSales* master = GetDefaultsDBT();
    // Null as long as OnAttachData has not attached the master; callers must test for it.
    return master ? master->GetDefaults() : nullptr;
}

}  // namespace erp
