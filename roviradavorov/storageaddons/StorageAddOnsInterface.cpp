// HaulStorageHooks: the loading-plan module's storage hooks library: entry and add-on
// interface.
#include <vector>

#include "roviradavorov/storageaddons/CDStorages.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace haulstoragehooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        static const std::vector<ClientDocAttachDecl> table{
            {"DStorages", {ClientDocOf<CDStorages>("CDStorages")}},
        };
        AttachClientDocsByTable(document, clientDocs, library, table);
    }
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

}  // namespace haulstoragehooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haulstoragehooks::AddOnInterface)
