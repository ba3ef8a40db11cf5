/*
 * Sets up the shared loading form for accompanying invoices, with CreditNote as the default target
 * name because it comes first.
 */
#include "erp/sales/FDInvoiceLoading.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDInvoiceLoading, FDDocumentsLoading)

namespace {
constexpr FDDocumentsLoading::Target kFDInvoiceLoadingTargets[] = {
    {"CreditNote", "ERP.Sales.Documents.CreditNote", "DCreditNote"},
    {"ReturnsFromCustomer", "ERP.Sales.Documents.ReturnsFromCustomer", "DReturnsFromCustomer"},
};
}  // namespace

FDInvoiceLoading::FDInvoiceLoading()
    : FDDocumentsLoading(Source::SaleDocs, enums::SaleDocAccompanyingInvoice,
                         kFDInvoiceLoadingTargets) {
    SetFormTitle("Accompanying invoices to load");
}

// Keeps sales documents as the source but takes the type and targets from the derived form. It
// sets no title, so the derived form sets its own.
FDInvoiceLoading::FDInvoiceLoading(DWORD sourceType, std::span<const Target> targets)
    : FDDocumentsLoading(Source::SaleDocs, sourceType, targets) {}

}  // namespace erp
