// HubItemsHooks: the item hooks library's entry and add-on interface.
#include <vector>

#include "qvserver/itemsaddons/CDAnagraficaVuoti.h"
#include "qvserver/itemsaddons/CDItemsPriceLists.h"
#include "qvserver/itemsaddons/CDUoMDerivate.h"
#include "qvserver/itemsaddons/CDVuotiCustomer.h"
#include "qvserver/itemsaddons/CDWines.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace hubitemshooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

namespace {

const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DItems",
         {ClientDocOf<CDAnagraficaVuoti>("CDAnagraficaVuoti"),
          ClientDocOf<CDUoMDerivate>("CDUoMDerivate"), ClientDocOf<CDWines>("CDWines"),
          ClientDocOf<CDItemsPriceLists>("CDItemsPriceLists")}},
        {"DItemsCustomers", {ClientDocOf<CDVuotiCustomer>("CDVuotiCustomer")}},
    };
    return table;
}

}  // namespace

void AddOnInterface::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    AttachClientDocsByTable(document, clientDocs, library, AttachTable());
}

}  // namespace hubitemshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubitemshooks::AddOnInterface)
