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

}  // namespace

// The discount pop-up of the purchase documents' lines.
TRADE_PLAN_HOOK_INTERFACE(AttachTable, erp::DPurchaseDoc, CPurchaseDiscountsView)

}  // namespace tradepurchaseshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradepurchaseshooks::AddOnInterface)
