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

}  // namespace

// The discount pop-up of the orders' lines.
TRADE_PLAN_HOOK_INTERFACE(AttachTable, erp::DPurchaseOrder, CPurchaseOrdDiscountsView)

}  // namespace tradepurchaseordershooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradepurchaseordershooks::AddOnInterface)
