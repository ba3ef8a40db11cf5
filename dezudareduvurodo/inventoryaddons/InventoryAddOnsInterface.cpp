// TradeStockHooks: the commercial plan's inventory hooks, entry and add-on interface.
#include <vector>

#include "dezudareduvurodo/inventoryaddons/CDInventoryClosing.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace tradestockhooks {

namespace {

// The table is a function-local static, built on the first call and kept until the program ends,
// so the reference handed back stays valid for its users.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"BDInventoryClosing", {ClientDocOf<CDInventoryClosing>("CDInventoryClosing")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // The base receives the function itself and not its result, so passing it builds no table.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace tradestockhooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradestockhooks::AddOnInterface)
