/*
 * Holds the constant settings of the sale-order and quotation grids. One helper fills the line
 * settings both share and takes the few that differ as arguments; two accessors add the settings
 * of the document's own tab and steps. Each object is built on the first call and the same one is
 * returned from then on.
 */
#include "qvserver/components/OrdQuotaGridKind.h"

#include "erp/sales/SalesControlIds.h"
#include "qvserver/components/CDGrigliaVuoti.h"

namespace hubparts {

namespace {
// Orders and quotations keep neither lots nor weights, and ask for no typical price.
GridLineKind OrdQuotaLineKind(const char* className, unsigned tabManagerId, unsigned bodyEditId,
                              unsigned quantityControlId, bool baseQuantityWithPallets) {
    return GridLineKind{.className = className,
                        .tabManagerId = tabManagerId,
                        .bodyEditId = bodyEditId,
                        .quantityControlId = quantityControlId,
                        .palletsWithoutContainer = true,
                        .baseQuantityWithPallets = baseQuantityWithPallets,
                        .keepsTypedExcise = false,
                        .recalculatesLot = false,
                        .updatesWeights = false,
                        .asksTypicalPrice = false,
                        .storesExcisedLine = false,
                        .countsAtLeastOnePack = true};
}
}  // namespace

// The values after the line kind are positional and follow the field order of OrdQuotaGridKind.
// The last two are both bool, netGoodsStatus3 and then skipWhenCashReceipt, so swapping them would
// still compile.
const OrdQuotaGridKind& SaleOrderGridKind() {
    static const OrdQuotaGridKind kind{
        OrdQuotaLineKind("CDOrdGrigliaVuoti", erp::ids::SalesOrderTabManager,
                         erp::ids::SalesOrderLines, 14888, true),
        VUOTI_DOCTYPE_SALE_ORDER,
        "CSaleOrdTabManager",
        5824,
        "CSalesOrderBodyEditRows",
        true,
        true};
    return kind;
}

// Unlike orders, quotations have all three switches off, baseQuantityWithPallets included.
const OrdQuotaGridKind& CustQuotaGridKind() {
    static const OrdQuotaGridKind kind{
        OrdQuotaLineKind("CDQuotaGrigliaVuoti", erp::ids::CustQuotaTabManager,
                         erp::ids::CustQuotaLines, 10098, false),
        VUOTI_DOCTYPE_CUST_QUOTA,
        "CCustQuotaTabManager",
        5196,
        "CCustQuotaBodyEditRows",
        false,
        false};
    return kind;
}

}  // namespace hubparts
