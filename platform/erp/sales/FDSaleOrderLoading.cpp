/*
 * Sets up the shared loading form with sale orders as its source.
 */
#include "erp/sales/FDSaleOrderLoading.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDSaleOrderLoading, FDDocumentsLoading)

namespace {
constexpr FDDocumentsLoading::Target kFDSaleOrderLoadingTargets[] = {
    {"SaleOrder", "ERP.Sales.Documents.SaleOrder", "DSalesOrder"},
};
}  // namespace

// Delegates to the constructor that derived forms use; the title is set only here, so derived
// forms choose theirs.
FDSaleOrderLoading::FDSaleOrderLoading() : FDSaleOrderLoading(kFDSaleOrderLoadingTargets) {
    SetFormTitle("Sale orders to load");
}

FDSaleOrderLoading::FDSaleOrderLoading(std::span<const Target> targets)
    : FDDocumentsLoading(Source::SaleOrders, enums::ReferenceSaleOrder, targets) {}

}  // namespace erp
