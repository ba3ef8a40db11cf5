// LendStockHooks: the loan hooks of inventory entries, entry and add-on interface.
#include <vector>

#include "rizezudu/inventoryaddons/CDMovimentiMagazzino.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace lendstockhooks {

namespace {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DInventoryEntries", {ClientDocOf<CDMovimentiMagazzino>("MovimentiMagazzino")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // The function itself is handed over, not its result, so constructing the interface does not
    // yet build the table.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace lendstockhooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lendstockhooks::AddOnInterface)
