// TradeItemsHooks: the commercial plan's item hooks, entry and add-on interface.
#include <vector>

#include "dezudareduvurodo/itemsaddons/CDCommPlanItemsSupplier.h"
#include "dezudareduvurodo/itemsaddons/CDItems.h"
#include "dezudareduvurodo/itemsaddons/CDLots.h"
#include "dezudareduvurodo/itemsaddons/CDLotsAddOnFly.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace tradeitemshooks {

namespace {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A client document for a further host document needs its own entry, keyed by the
// host document's name.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DItemsSuppliers", {ClientDocOf<CDCommPlanItemsSupplier>("CDCommPlanItemsSupplier")}},
        {"DItems", {ClientDocOf<CDItems>("CDItems")}},
        {"DLots", {ClientDocOf<CDLots>("CDLots")}},
        {"DLotsAddOnFly", {ClientDocOf<CDLotsAddOnFly>("CDLotsAddOnFly")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // The function itself is passed, not its result, so the table is built when the base first
    // asks for it.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace tradeitemshooks

// These macros stand outside the namespace, hence the qualified class name.
TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradeitemshooks::AddOnInterface)
