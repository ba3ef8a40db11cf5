#pragma once
// What sets the sale-order grid apart from the quotation grid, as data: where its tab and
// line columns go, which document type keys its rows, and the few steps the two documents
// take differently.
#include <cstdint>

#include "tbgeneric/Export.h"

namespace hubparts {

struct OrdQuotaGridKind {
    // The grid's class name, as its assertions name their method.
    const char* className;
    // The rows' document type (enumeration 102).
    std::uint32_t docType;
    const char* tabManager;
    int tabArgument;
    const char* bodyEdit;
    unsigned tabManagerId;
    unsigned bodyEditId;
    unsigned quantityControlId;
    // The "NettoMerce" column starts with status 3.
    bool netGoodsStatus3;
    // The line's base quantity follows its packs also when only pallets are managed.
    bool baseQuantityWithPallets;
    // A rebuild asked by the host's cash receipt counts as done and changes nothing.
    bool skipWhenCashReceipt;
    // A line whose units move no container still brings its pallets to the grid (the sales
    // documents' grid leaves them out).
    bool palletsWithoutContainer;
};

TB_EXPORT const OrdQuotaGridKind& SaleOrderGridKind();
TB_EXPORT const OrdQuotaGridKind& CustQuotaGridKind();

}  // namespace hubparts
