#pragma once
// What sets one kind of document line apart for the empties grids' line calculations, as
// data: where its lines sit in the document's window, and each rule the kinds of document
// take differently. A grid of a new kind of document (a purchase document's) adds a kind.
#include "tbgeneric/Export.h"

namespace hubparts {

// The pallets column of a purchase line: a change of the automatic pallets sends it again.
inline constexpr unsigned kPurchasePalletNoControl = 42383;

struct GridLineKind {
    // The grid's class name, as its assertions name their method.
    const char* className;
    // Where a change of pallets is passed on: the document's tab manager, its lines' grid and
    // the column of the line's quantity.
    unsigned tabManagerId;
    unsigned bodyEditId;
    unsigned quantityControlId;
    // A line whose units move no container still brings its pallets to the grid: the pallets
    // follow the line's packs, whatever unit its quantity is typed in (the grids of the sales
    // side; the purchase side's pallets move a container through their association only).
    bool palletsWithoutContainer;
    // The line's base quantity follows its packs also when only pallets are managed.
    bool baseQuantityWithPallets;
    // The excise the user typed on a line stays when the item's excise is loaded; otherwise
    // the item's replaces it.
    bool keepsTypedExcise;
    // A quantity derived again chooses the line's lot again (only on the last line).
    bool recalculatesLot;
    // The line's weights and volume, and the document's goods totals, follow its packs and
    // pallets.
    bool updatesWeights;
    // After a change of price or discount the user is asked whether it becomes the
    // customer's typical price or discount of the item.
    bool asksTypicalPrice;
    // A line that gets its amount with excise is one the save stores.
    bool storesExcisedLine;

    // Where the purchase-side documents part ways, each as its users know it.
    // Only a change of the packs derives the base quantity: a change of the quantity prices the
    // line and rebuilds the grid as it stands (a return to a supplier).
    bool baseQuantityFromPacksOnly = false;
    // A new item's pallet and packs defaults come before its base quantity (a return).
    bool itemDefaultsBeforeQuantity = false;
    // The line is priced again after a change of packs even where no quantity followed them
    // (an order).
    bool recalculatesWithoutPacks = false;
    // A change of pallets leaves the grid to the change of packs it caused (an order).
    bool palletsRebuildThroughPacksOnly = false;
    // A pallet unit the item does not know still recalculates the line (an order).
    bool recalculatesUnknownPalletUnit = false;
    // The excise pass leaves the lines without excise their price and amount (an order).
    bool excisePassSkipsPlainLines = false;
    // A line whose quantity follows its packs counts at least one pack: the customer is
    // delivered, and charged crates for, what the packs say (the sales side's documents).
    bool countsAtLeastOnePack = false;
};

// The host's sales documents' lines (delivery notes, invoices, returns, credit notes).
TB_EXPORT const GridLineKind& SaleDocLineKind();
// The host's purchase documents' lines (bills of lading, purchase invoices, credit notes).
TB_EXPORT const GridLineKind& PurchaseDocLineKind();
// The lines of a return to a supplier (a sales document of the host on the purchase side).
TB_EXPORT const GridLineKind& PurchaseReturnLineKind();
// The host's purchase orders' lines.
TB_EXPORT const GridLineKind& PurchaseOrderLineKind();

}  // namespace hubparts
