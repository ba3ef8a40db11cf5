// HaulSalesHooks: the loading-plan module's sales hooks library: entry and add-on interface.
#include <vector>

#include "roviradavorov/salesaddons/CDCalculateWeight.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace haulsaleshooks {

namespace {

const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const ClientDocDecl weights = ClientDocOf<CDCalculateWeight>("CDCalculateWeight");
    static const std::vector<ClientDocAttachDecl> table{
        {"DDN", {weights}},
        {"DAccompanyingInvoice", {weights}},
    };
    return table;
}

}  // namespace

TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace haulsaleshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haulsaleshooks::AddOnInterface)
