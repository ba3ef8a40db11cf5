// CratesStockHooks: the purchase side's inventory hooks library: entry and add-on interface.
#include <vector>

#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vodezazeduvaz/inventoryaddons/CDInventoryEntries.h"

namespace cratesstockhooks {

namespace {

// The table is a local static, built at the first call and then shared. Its key is the class name
// of the document that the hook attaches to.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DInventoryEntries", {ClientDocOf<CDInventoryEntries>("CDInventoryEntries")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // Hands over the function itself, not its result, so the table is not built by this
    // constructor's own code.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace cratesstockhooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(cratesstockhooks::AddOnInterface)
