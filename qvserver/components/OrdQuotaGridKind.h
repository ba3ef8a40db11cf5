#pragma once
// What sets the sale-order grid apart from the quotation grid, as data: its lines' kind, where
// its tab goes, which document type keys its rows, and the few steps the two documents take
// differently.
#include <cstdint>

#include "qvserver/components/GridLineKind.h"
#include "tbgeneric/Export.h"

namespace hubparts {

struct OrdQuotaGridKind : GridLineKind {
    // The rows' document type (enumeration 102).
    std::uint32_t docType;
    const char* tabManager;
    int tabArgument;
    const char* bodyEdit;
    // The "NettoMerce" column starts with status 3.
    bool netGoodsStatus3;
    // A rebuild asked by the host's cash receipt counts as done and changes nothing.
    bool skipWhenCashReceipt;
};

TB_EXPORT const OrdQuotaGridKind& SaleOrderGridKind();
TB_EXPORT const OrdQuotaGridKind& CustQuotaGridKind();

}  // namespace hubparts
