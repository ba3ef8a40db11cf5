/*
 * Sets up the shared loading form to list returns from customer, with the credit note as its only
 * target and so its default.
 */
#include "erp/sales/FDRFCLoading.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDRFCLoading, FDDocumentsLoading)

namespace {
constexpr FDDocumentsLoading::Target kFDRFCLoadingTargets[] = {
    {"CreditNote", "ERP.Sales.Documents.CreditNote", "DCreditNote"},
};
}  // namespace

FDRFCLoading::FDRFCLoading()
    : FDDocumentsLoading(Source::SaleDocs, enums::SaleDocReturnFromCustomer, kFDRFCLoadingTargets) {
    SetFormTitle("Returns from customer to load");
}

}  // namespace erp
