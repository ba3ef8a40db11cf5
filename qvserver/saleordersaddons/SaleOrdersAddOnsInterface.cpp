// HubSaleOrdersHooks: the sale-orders hooks library's entry and add-on interface.
#include <vector>

#include "qvserver/saleordersaddons/CDOrdGrigliaVuoti.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace hubsaleordershooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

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

void AddOnInterface::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    AttachClientDocsByTable(document, clientDocs, library, AttachTable());
}

}  // namespace hubsaleordershooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubsaleordershooks::AddOnInterface)
