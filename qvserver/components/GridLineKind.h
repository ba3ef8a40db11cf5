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
    // A line whose units move no container still brings its pallets to the grid (the sales
    // documents' grid leaves them out).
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
};

// The host's sales documents' lines (delivery notes, invoices, returns, credit notes).
TB_EXPORT const GridLineKind& SaleDocLineKind();
// The host's purchase documents' lines (bills of lading, purchase invoices, credit notes).
TB_EXPORT const GridLineKind& PurchaseDocLineKind();

}  // namespace hubparts
