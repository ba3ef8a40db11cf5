// CratesPurchasesHooks: the empties module's purchase-document hooks: entry and add-on
// interface.
#include <vector>

#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"

namespace cratespurchaseshooks {

namespace {

const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DBillOfLading", {ClientDocOf<CDPurchaseDoc>("CDPurchaseDoc")}},
        {"DPurchaseInvoice", {ClientDocOf<CDPurchaseDoc>("CDPurchaseDoc")}},
        {"DCreditNotes", {ClientDocOf<CDPurchaseDoc>("CDPurchaseDoc")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace cratespurchaseshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(cratespurchaseshooks::AddOnInterface)
