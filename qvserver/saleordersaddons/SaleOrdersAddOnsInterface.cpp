// HubSaleOrdersHooks: the sale-orders hooks library's entry and add-on interface.
#include <vector>

#include "qvserver/saleordersaddons/CDOrdGrigliaVuoti.h"
#include "qvserver/saleordersaddons/CDSaleOrdLoaders.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace hubsaleordershooks {

namespace {

// Keyed by the host document's class name. The static tables are built on the first call, so the
// returned reference outlives it. Both loading procedures share one declaration, but
// CDSaleOrdLoaders posts its command only when its document is an FDCustQuotaLoading.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const ClientDocDecl loaders = ClientDocOf<CDSaleOrdLoaders>("CDSaleOrdLoaders");
    static const std::vector<ClientDocAttachDecl> table{
        {"FDCustQuotaLoading", {loaders}},
        {"FDSaleOrderLoading", {loaders}},
        {"DSalesOrder", {ClientDocOf<CDOrdGrigliaVuoti>("CDOrdGrigliaVuoti")}},
    };
    return table;
}

}  // namespace

TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace hubsaleordershooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubsaleordershooks::AddOnInterface)
