// HaulItemsHooks: the loading-plan module's item hooks library: entry and add-on interface.
#include <vector>

#include "roviradavorov/itemsaddons/CDItemsCompUoM.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace haulitemshooks {

namespace {

const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DItems", {ClientDocOf<CDItemsCompUoM>("CDItemsCompUoM")}},
    };
    return table;
}

}  // namespace

TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace haulitemshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haulitemshooks::AddOnInterface)
