// HaulStorageHooks: the loading-plan module's storage hooks library: entry and add-on
// interface.
#include <vector>

#include "roviradavorov/storageaddons/CDStorages.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace haulstoragehooks {

namespace {

const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DStorages", {ClientDocOf<CDStorages>("CDStorages")}},
    };
    return table;
}

}  // namespace

TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace haulstoragehooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haulstoragehooks::AddOnInterface)
