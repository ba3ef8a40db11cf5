// TradePurchaseOrdersHooks: the commercial plan's purchase-order hooks: entry and add-on
// interface.
#include <vector>

#include "dezudareduvurodo/purchaseordersaddons/CDPianoPurchaseOrd.h"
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

TB_HOOK_LIBRARY_INTERFACE(AttachTable)

}  // namespace tradepurchaseordershooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradepurchaseordershooks::AddOnInterface)
