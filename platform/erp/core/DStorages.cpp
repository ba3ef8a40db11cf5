#include "erp/core/DStorages.h"

#include "erp/core/RecordsInUse.h"
#include "erp/core/TStorages.h"

namespace erp {

IMPLEMENT_DYNCREATE(DStorages, CAbstractFormDoc)

bool DStorages::OnAttachData() {
    Attach(new DBTStorages(this));
    return true;
}

TStorages* DStorages::GetStorage() const {
    DBTStorages* master = GetStoragesDBT();
    return master ? master->GetStorage() : nullptr;
}

bool DStorages::OnOkDelete() {
    const TStorages* storage = GetStorage();
    if (!storage) return true;
    return RecordsInUse::IsFree(*this, "storage " + storage->Storage.GetString(),
                                storage->Storage.GetDbValue(),
                                {{"ERP_SaleDoc", "Storage", "sales documents"},
                                 {"ERP_InventoryEntries", "StoragePhase1", "inventory entries"},
                                 {"ERP_InventoryEntries", "StoragePhase2", "inventory entries"},
                                 {"ERP_InventoryEntries", "Storage", "inventory entries"},
                                 {"ERP_InventoryReasons", "StoragePhase1", "inventory reasons"},
                                 {"ERP_InventoryReasons", "StoragePhase2", "inventory reasons"},
                                 {"ERP_InventoryReasons", "Storage", "inventory reasons"}});
}

}  // namespace erp
