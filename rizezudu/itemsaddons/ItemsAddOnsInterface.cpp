// LendItemsHooks: the loan tab of items, entry and add-on interface.
#include <vector>

#include "rizezudu/itemsaddons/CDArticoliRizezudu.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace lenditemshooks {

namespace {

// Ties CDArticoliRizezudu to the DItems document. The table is built on the first call and lives
// on as a static, so the returned reference stays valid.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DItems", {ClientDocOf<CDArticoliRizezudu>("ArticoliRizezudu")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // Passes the function itself, leaving the base class to call it.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace lenditemshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lenditemshooks::AddOnInterface)
