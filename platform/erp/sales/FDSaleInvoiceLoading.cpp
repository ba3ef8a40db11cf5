/*
 * Sets up the shared loading form to list sale invoices, with the credit note as its only target
 * and so its default target name.
 */
#include "erp/sales/FDSaleInvoiceLoading.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDSaleInvoiceLoading, FDDocumentsLoading)

namespace {
constexpr FDDocumentsLoading::Target kFDSaleInvoiceLoadingTargets[] = {
    {"CreditNote", "ERP.Sales.Documents.CreditNote", "DCreditNote"},
};
}  // namespace

FDSaleInvoiceLoading::FDSaleInvoiceLoading()
    : FDDocumentsLoading(Source::SaleDocs, enums::SaleDocInvoice, kFDSaleInvoiceLoadingTargets) {
    SetFormTitle("Sale invoices to load");
}

}  // namespace erp
