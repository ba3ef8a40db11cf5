// HaulPartiesHooks: the loading-plan module's customer hooks library: entry and add-on
// interface.
#include <vector>

#include "roviradavorov/custsuppaddons/CDBranchTurns.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace haulpartieshooks {

namespace {

const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DCustomers", {ClientDocOf<CDBranchTurns>("CDBranchTurns")}},
    };
    return table;
}

}  // namespace

TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace haulpartieshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haulpartieshooks::AddOnInterface)
