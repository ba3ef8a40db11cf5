// HaulSaleOrdersHooks: the loading-plan module's sale-order hooks library: entry and add-on
// interface.
#include <vector>

#include "roviradavorov/saleordersaddons/CDSaleOrdCalculateWeight.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace haulsaleordershooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        static const std::vector<ClientDocAttachDecl> table{
            {"DSalesOrder", {ClientDocOf<CDSaleOrdCalculateWeight>("CDSaleOrdCalculateWeight")}},
        };
        AttachClientDocsByTable(document, clientDocs, library, table);
    }
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

}  // namespace haulsaleordershooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haulsaleordershooks::AddOnInterface)
