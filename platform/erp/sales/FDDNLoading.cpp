/*
 * Sets up the shared loading form with delivery notes as its source. The first target entry,
 * Invoice, is the default target name, so the order of the table matters.
 */
#include "erp/sales/FDDNLoading.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDDNLoading, FDDocumentsLoading)

namespace {
constexpr FDDocumentsLoading::Target kFDDNLoadingTargets[] = {
    {"Invoice", "ERP.Sales.Documents.Invoice", "DSaleInvoice"},
    {"ReturnsFromCustomer", "ERP.Sales.Documents.ReturnsFromCustomer", "DReturnsFromCustomer"},
    {"CreditNote", "ERP.Sales.Documents.CreditNote", "DCreditNote"},
};
}  // namespace

FDDNLoading::FDDNLoading()
    : FDDocumentsLoading(Source::SaleDocs, enums::SaleDocDeliveryNote, kFDDNLoadingTargets) {
    SetFormTitle("Delivery notes to load");
}

}  // namespace erp
