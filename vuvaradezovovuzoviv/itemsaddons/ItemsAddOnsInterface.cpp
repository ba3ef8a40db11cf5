// PactItemsHooks: the agreements tab of items, entry and add-on interface.
#include <vector>

#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vuvaradezovovuzoviv/itemsaddons/CDAdvItems.h"

namespace pactitemshooks {

namespace {

// A function-local static: the table is built on the first call and every call returns the same
// instance by reference.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DItems", {ClientDocOf<CDAdvItems>("ArticoliPubblicita")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // Hands over the function itself, not its result, so constructing the interface does not build
    // the table at this point.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace pactitemshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(pactitemshooks::AddOnInterface)
