// HaulSalesHooks: the loading-plan module's sales hooks library: entry and add-on interface.
#include <vector>

#include "roviradavorov/salesaddons/CDCalculateWeight.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace haulsaleshooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        static const ClientDocDecl weights = ClientDocOf<CDCalculateWeight>("CDCalculateWeight");
        static const std::vector<ClientDocAttachDecl> table{
            {"DDN", {weights}},
            {"DAccompanyingInvoice", {weights}},
        };
        AttachClientDocsByTable(document, clientDocs, library, table);
    }
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

}  // namespace haulsaleshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haulsaleshooks::AddOnInterface)
