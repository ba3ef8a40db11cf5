// TradePurchaseOrdersHooks: the commercial plan's purchase-order hooks: entry and add-on
// interface.
#include <vector>

#include "dezudareduvurodo/components/DiscountPopupTemplate.h"
#include "dezudareduvurodo/purchaseordersaddons/CDPianoPurchaseOrd.h"
#include "dezudareduvurodo/purchaseordersaddons/CPurchaseOrdDiscountsView.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace tradepurchaseordershooks {

namespace {

const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DPurchaseOrder", {ClientDocOf<CDPianoPurchaseOrd>("CDPianoPurchaseOrd")}},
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
    // The discount pop-up of the orders' lines.
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override {
        tradeparts::RegisterDiscountPopup(
            resourceId, library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE),
            RUNTIME_CLASS(erp::DPurchaseOrder), RUNTIME_CLASS(CPurchaseOrdDiscountsView), this,
            &kThisLibrary);
    }
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace tradepurchaseordershooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradepurchaseordershooks::AddOnInterface)
