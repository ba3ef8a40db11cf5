// LendPartiesHooks: the loan contracts and plants of customers, entry and add-on interface.
#include <vector>

#include "rizezudu/custsuppaddons/CDContrattiRizezudu.h"
#include "rizezudu/custsuppaddons/CDManagementImpianti.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace lendpartieshooks {

namespace {

// Maps the customer document to the two client documents attached to it, each under its own name.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    // Built on the first call and kept for the life of the library, so the returned reference
    // stays valid.
    static const std::vector<ClientDocAttachDecl> table{
        {"DCustomers",
         {ClientDocOf<CDManagementImpianti>("ManagementImpianti"),
          ClientDocOf<CDContrattiRizezudu>("ContrattiRizezudu")}},
    };
    return table;
}

}  // namespace

// Hands the base class the AttachTable function rather than the table itself.
class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace lendpartieshooks

// These macros stand outside the namespace, hence the qualified class name.
TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lendpartieshooks::AddOnInterface)
