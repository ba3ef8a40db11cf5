// HubPricingHooks: the price-policies hooks library's entry and add-on interface.
#include <vector>

#include "qvserver/pricepoliciesaddons/CDPriceListsWizard.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace hubpricinghooks {

namespace {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Each entry names a host document and the client documents to attach to it.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"PriceListsWizard", {ClientDocOf<CDPriceListsWizard>("CDPriceListsWizard")}},
    };
    return table;
}

}  // namespace

TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace hubpricinghooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubpricinghooks::AddOnInterface)
