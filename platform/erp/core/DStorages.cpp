/*
 * Sets up the storage document with a DBTStorages master and gives access to its record, or null
 * without that master.
 */
#include "erp/core/DStorages.h"

#include "erp/core/TStorages.h"

namespace erp {

IMPLEMENT_DYNCREATE(DStorages, CAbstractFormDoc)

bool DStorages::OnAttachData() {
    SetFormTitle("Storages");
    Attach(new DBTStorages(this));
    return true;
}

TStorages* DStorages::GetStorage() const {
    DBTStorages* master = GetStoragesDBT();
    return master ? master->GetStorage() : nullptr;
}

}  // namespace erp
