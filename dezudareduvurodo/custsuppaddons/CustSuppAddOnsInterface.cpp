// TradePartiesHooks: the commercial plan's supplier hooks, entry and add-on interface.
#include <vector>

#include "dezudareduvurodo/custsuppaddons/CDCommPlanSuppliers.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace tradepartieshooks {

namespace {

// The table is a function-local static, built at the first call and alive until the program ends,
// so the returned reference stays valid.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DSuppliers", {ClientDocOf<CDCommPlanSuppliers>("CDCommPlanSuppliers")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // Passes the function itself, not its result, so the table is not built until something calls
    // it.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace tradepartieshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradepartieshooks::AddOnInterface)
