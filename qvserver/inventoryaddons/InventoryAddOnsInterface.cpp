// HubStockHooks: the inventory hooks library's entry and add-on interface.
#include <vector>

#include "qvserver/inventoryaddons/CDInventoryEntries.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace hubstockhooks {

namespace {

// The key is the class name of the document to hook, and must match it exactly. The table is built
// on the first call and lives on, so returning a reference is valid.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DInventoryEntries", {ClientDocOf<CDInventoryEntries>("CDInventoryEntries")}},
    };
    return table;
}

}  // namespace

TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace hubstockhooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubstockhooks::AddOnInterface)
