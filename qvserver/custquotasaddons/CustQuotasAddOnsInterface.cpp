// HubQuotasHooks: the customer-quotations hooks library's entry and add-on interface.
#include <vector>

#include "qvserver/custquotasaddons/CDQuotaGrigliaVuoti.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace hubquotashooks {

namespace {

// The table is built at the first call and lives as long as the library, so the returned reference
// stays valid.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DCustQuota", {ClientDocOf<CDQuotaGrigliaVuoti>("CDQuotaGrigliaVuoti")}},
    };
    return table;
}

}  // namespace

TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace hubquotashooks

// These stand outside the namespace, hence the qualified name of the interface.
TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubquotashooks::AddOnInterface)
