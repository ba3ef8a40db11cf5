// TradePurchasesHooks: the commercial plan's purchase-document hooks: entry and add-on
// interface.
#include <vector>

#include "dezudareduvurodo/components/DiscountPopupTemplate.h"
#include "dezudareduvurodo/purchasesaddons/CDPianoPurchaseDoc.h"
#include "dezudareduvurodo/purchasesaddons/CPurchaseDiscountsView.h"
#include "erp/purchases/DPurchaseDoc.h"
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

// An address inside this library, which the host takes the pop-up's dialogs from.
const char kThisLibrary = 0;

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
    // The discount pop-up of the purchase documents' lines.
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override {
        tradeparts::RegisterDiscountPopup(
            resourceId, library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE),
            RUNTIME_CLASS(erp::DPurchaseDoc), RUNTIME_CLASS(CPurchaseDiscountsView), this,
            &kThisLibrary);
    }
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace tradepurchaseshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradepurchaseshooks::AddOnInterface)
