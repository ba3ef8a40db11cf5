// TradePurchasesHooks: the commercial plan's purchase-document hooks: entry and add-on
// interface.
#include <vector>

#include "dezudareduvurodo/purchasesaddons/CDPianoPurchaseDoc.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace tradepurchaseshooks {

namespace {

const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DBillOfLading", {ClientDocOf<CDPianoPurchaseDoc>("CDPianoPurchaseDoc")}},
        {"DPurchaseInvoice", {ClientDocOf<CDPianoPurchaseDoc>("CDPianoPurchaseDoc")}},
        {"DCreditNotes", {ClientDocOf<CDPianoPurchaseDoc>("CDPianoPurchaseDoc")}},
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

}  // namespace tradepurchaseshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradepurchaseshooks::AddOnInterface)
