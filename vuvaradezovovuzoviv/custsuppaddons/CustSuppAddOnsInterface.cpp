// PactPartiesHooks: the customers' end-of-year budget tab, entry and add-on interface.
#include <vector>

#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vuvaradezovovuzoviv/custsuppaddons/CDCustomerBudget.h"

namespace pactpartieshooks {

namespace {

// The static table is built on the first call and outlives it, so the returned reference stays
// valid. It attaches CDCustomerBudget to DCustomers under the name CustomerBudget.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DCustomers", {ClientDocOf<CDCustomerBudget>("CustomerBudget")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // The base receives the function itself, not the table it returns.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace pactpartieshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(pactpartieshooks::AddOnInterface)
