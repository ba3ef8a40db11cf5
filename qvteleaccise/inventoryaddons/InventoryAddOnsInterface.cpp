// ExciseStockHooks: the excise data on inventory reasons and inventory entries, entry and
// add-on interface.
#include <vector>

#include "qvteleaccise/inventoryaddons/CDInventoryEntries.h"
#include "qvteleaccise/inventoryaddons/CDInventoryReasons.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace excisestockhooks {

namespace {

// Pairs each host document's name with the client documents attached to it; a further hook is one
// more entry.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    // Built on the first call, so it doesn't depend on the order in which globals are initialized,
    // and the reference returned stays valid afterwards.
    static const std::vector<ClientDocAttachDecl> table{
        {"DInventoryReasons", {ClientDocOf<CDInventoryReasons>("CDInventoryReasons")}},
        {"DInventoryEntries", {ClientDocOf<CDInventoryEntries>("CDInventoryEntries")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // Passes the function itself, not the table it returns.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace excisestockhooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(excisestockhooks::AddOnInterface)
