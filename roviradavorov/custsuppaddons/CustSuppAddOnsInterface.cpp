// HaulPartiesHooks: the loading-plan module's customer hooks library: entry and add-on
// interface.
#include <vector>

#include "roviradavorov/custsuppaddons/CDBranchTurns.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace haulpartieshooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        static const std::vector<ClientDocAttachDecl> table{
            {"DCustomers", {ClientDocOf<CDBranchTurns>("CDBranchTurns")}},
        };
        AttachClientDocsByTable(document, clientDocs, library, table);
    }
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

}  // namespace haulpartieshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haulpartieshooks::AddOnInterface)
