// TradeItemsHooks: the commercial plan's item hooks, entry and add-on interface.
#include <vector>

#include "dezudareduvurodo/itemsaddons/CDCommPlanItemsSupplier.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace tradeitemshooks {

namespace {

const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DItemsSuppliers", {ClientDocOf<CDCommPlanItemsSupplier>("CDCommPlanItemsSupplier")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace tradeitemshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradeitemshooks::AddOnInterface)
