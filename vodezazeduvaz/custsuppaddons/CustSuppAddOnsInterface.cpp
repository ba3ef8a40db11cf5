// CratesPartiesHooks: the purchase side's supplier hooks library: entry and add-on interface.
#include <vector>

#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vodezazeduvaz/custsuppaddons/CDSuppliersVuoti.h"

namespace cratespartieshooks {

namespace {

const std::vector<ClientDocAttachDecl>& AttachTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the host.
    static const std::vector<ClientDocAttachDecl> table{
        {"DSuppliers", {ClientDocOf<CDSuppliersVuoti>("CDSuppliersVuoti")}},
    };
    return table;
}

}  // namespace

// The add-on object the host gets from this library. It hands its base the function AttachTable,
// not the table, so the table need not exist before it is asked for.
class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

// Gives the class its runtime information, with which it can be created dynamically.
IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace cratespartieshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(cratespartieshooks::AddOnInterface)
