#include "qvserver/components/GridLineKind.h"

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

}  // namespace hubparts
