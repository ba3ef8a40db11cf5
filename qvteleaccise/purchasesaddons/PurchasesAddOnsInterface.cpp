// ExcisePurchasesHooks: the excise module's calculations on purchase documents, entry and
// add-on interface.
#include <vector>

#include "qvteleaccise/purchasesaddons/CDPurchaseTeleAccise.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace excisepurchaseshooks {

namespace {

const std::vector<ClientDocAttachDecl>& AttachTable() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid for its callers.
    static const std::vector<ClientDocAttachDecl> table{
        {"DPurchaseInvoice", {ClientDocOf<CDPurchaseTeleAccise>("CDPurchaseTeleAccise")}},
        {"DCreditNotes", {ClientDocOf<CDPurchaseTeleAccise>("CDPurchaseTeleAccise")}},
        {"DBillOfLading", {ClientDocOf<CDPurchaseTeleAccise>("CDPurchaseTeleAccise")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // Hands over the function, not its result, so the table is not built by this line. The
    // constructor takes no arguments because DYNCREATE classes are created at run time without
    // any.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace excisepurchaseshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(excisepurchaseshooks::AddOnInterface)
