// HubSaleOrdersHooks: the sale-orders hooks library's entry and add-on interface.
#include <vector>

#include "qvserver/saleordersaddons/CDOrdGrigliaVuoti.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace hubsaleordershooks {

namespace {

// The host has no loading procedures yet ("FDCustQuotaLoading", "FDSaleOrderLoading"): their
// client document comes with them.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DSalesOrder", {ClientDocOf<CDOrdGrigliaVuoti>("CDOrdGrigliaVuoti")}},
    };
    return table;
}

}  // namespace

TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace hubsaleordershooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubsaleordershooks::AddOnInterface)
