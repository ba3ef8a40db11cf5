// ExcisePartiesHooks: the suppliers' excise codes, entry and add-on interface.
#include <vector>

#include "qvteleaccise/custsuppaddons/CDCustSuppAccise.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace excisepartieshooks {

namespace {

// The key names the document class that receives the client document, so only suppliers get it.
// The table is static, which keeps the returned reference valid after the call.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DSuppliers", {ClientDocOf<CDCustSuppAccise>("CDCustSuppAccise")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // Passes the function itself, not its result, to the base class.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace excisepartieshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(excisepartieshooks::AddOnInterface)
