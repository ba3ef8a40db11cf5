/*
 * Holds the rules that set four kinds of document line apart, as one constant table per kind, so
 * that the line calculations can branch on flags instead of on document classes. Each function
 * builds its table on the first call and then returns the same object. GridLineCalculations keeps
 * only a reference to the kind it is given, so these tables have to outlive every grid. All four
 * kinds derive the base quantity with pallets and update weights; they differ in the window ids
 * and in the remaining flags.
 */
#include "qvserver/components/GridLineKind.h"

#include "erp/purchases/PurchaseOrderIds.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "erp/sales/SalesControlIds.h"
#include "qvserver/components/CDGrigliaVuoti.h"

namespace hubparts {

const GridLineKind& SaleDocLineKind() {
    // The initializers must keep the order in which GridLineKind declares its fields. A flag left
    // out is silently false, so a new rule has to be named here to apply to sales. Of the four
    // kinds only this one sets countsAtLeastOnePack: packs of 0 are refused on a line whose
    // quantity follows its packs.
    static const GridLineKind kind{.className = "CDSalesGrigliaVuoti",
                                   .tabManagerId = erp::ids::SaleDocTabManager,
                                   .bodyEditId = IDC_SALES_LINES_GRID,
                                   .quantityControlId = erp::ids::SaleLineQty,
                                   .palletsWithoutContainer = true,
                                   .baseQuantityWithPallets = true,
                                   .keepsTypedExcise = true,
                                   .recalculatesLot = true,
                                   .updatesWeights = true,
                                   .asksTypicalPrice = true,
                                   .storesExcisedLine = true,
                                   .countsAtLeastOnePack = true};
    return kind;
}

// A purchase line's pallets move a container only through their own association, the excise
// of its item replaces what was typed, and no supplier is asked for a typical price.
const GridLineKind& PurchaseDocLineKind() {
    // quantityControlId names the pallets column here, as in the other two purchase-side kinds,
    // whereas a sales line names its quantity column.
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

// A return's lines sit in the host's sales window; only their packs derive the base quantity.
const GridLineKind& PurchaseReturnLineKind() {
    // The tab manager is the one the sales kind uses, but the lines' grid has another id, so the
    // two kinds can't share their window ids. As the quantity comes from the packs alone, a new
    // item's pallet and packs defaults have to be in place first; derived earlier, it would still
    // rest on the previous packs.
    static const GridLineKind kind{.className = "CDReturnSupp",
                                   .tabManagerId = erp::ids::SaleDocTabManager,
                                   .bodyEditId = erp::ids::SaleDocLines,
                                   .quantityControlId = kPurchasePalletNoControl,
                                   .palletsWithoutContainer = false,
                                   .baseQuantityWithPallets = true,
                                   .keepsTypedExcise = false,
                                   .recalculatesLot = false,
                                   .updatesWeights = true,
                                   .asksTypicalPrice = false,
                                   .storesExcisedLine = false,
                                   .baseQuantityFromPacksOnly = true,
                                   .itemDefaultsBeforeQuantity = true};
    return kind;
}

// An order moves no stock: its lines are priced again whatever their packs, and its excise
// pass prices only the lines that bear excise.
const GridLineKind& PurchaseOrderLineKind() {
    // The last four flags are set for no other kind. With palletsRebuildThroughPacksOnly, a change
    // of pallets that alters the packs rebuilds the grid once, through the packs, rather than a
    // second time for the pallets.
    static const GridLineKind kind{.className = "CDPurchaseOrd",
                                   .tabManagerId = erp::purchase_order_ids::IDC_PO_TAB_MANAGER,
                                   .bodyEditId = erp::purchase_order_ids::IDC_PO_LINES,
                                   .quantityControlId = kPurchasePalletNoControl,
                                   .palletsWithoutContainer = false,
                                   .baseQuantityWithPallets = true,
                                   .keepsTypedExcise = false,
                                   .recalculatesLot = false,
                                   .updatesWeights = true,
                                   .asksTypicalPrice = false,
                                   .storesExcisedLine = false,
                                   .recalculatesWithoutPacks = true,
                                   .palletsRebuildThroughPacksOnly = true,
                                   .recalculatesUnknownPalletUnit = true,
                                   .excisePassSkipsPlainLines = true};
    return kind;
}

}  // namespace hubparts
