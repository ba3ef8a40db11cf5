#include "qvserver/components/GridLineKind.h"

#include "erp/purchases/PurchasesControlIds.h"
#include "erp/sales/SalesControlIds.h"
#include "qvserver/components/CDGrigliaVuoti.h"

namespace hubparts {

const GridLineKind& SaleDocLineKind() {
    static const GridLineKind kind{.className = "CDSalesGrigliaVuoti",
                                   .tabManagerId = erp::ids::SaleDocTabManager,
                                   .bodyEditId = IDC_SALES_LINES_GRID,
                                   .quantityControlId = erp::ids::SaleLineQty,
                                   .palletsWithoutContainer = false,
                                   .baseQuantityWithPallets = true,
                                   .keepsTypedExcise = true,
                                   .recalculatesLot = true,
                                   .updatesWeights = true,
                                   .asksTypicalPrice = true,
                                   .storesExcisedLine = true};
    return kind;
}

// A purchase line's pallets move a container only through their own association, the excise
// of its item replaces what was typed, and no supplier is asked for a typical price.
const GridLineKind& PurchaseDocLineKind() {
    static const GridLineKind kind{.className = "CDPurchaseDoc",
                                   .tabManagerId = erp::purchases_ids::IDC_PD_TAB_MANAGER,
                                   .bodyEditId = erp::purchases_ids::IDC_PD_LINES,
                                   .quantityControlId = kPurchasePalletNoControl,
                                   .palletsWithoutContainer = false,
                                   .baseQuantityWithPallets = true,
                                   .keepsTypedExcise = false,
                                   .recalculatesLot = false,
                                   .updatesWeights = true,
                                   .asksTypicalPrice = false,
                                   .storesExcisedLine = false};
    return kind;
}

}  // namespace hubparts
