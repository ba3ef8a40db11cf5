// HaulItemsHooks: the loading-plan module's item hooks library: entry and add-on interface.
#include <vector>

#include "roviradavorov/itemsaddons/CDItemsCompUoM.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace haulitemshooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        static const std::vector<ClientDocAttachDecl> table{
            {"DItems", {ClientDocOf<CDItemsCompUoM>("CDItemsCompUoM")}},
        };
        AttachClientDocsByTable(document, clientDocs, library, table);
    }
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

}  // namespace haulitemshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haulitemshooks::AddOnInterface)
