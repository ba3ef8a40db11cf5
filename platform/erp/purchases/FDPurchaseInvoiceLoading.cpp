/*
 * Sets up the purchase invoice form: PurchaseLoadingForm lists and loads documents of the invoice
 * type passed here, and the single target row makes a purchase credit note the destination.
 */
#include "erp/purchases/FDPurchaseInvoiceLoading.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDPurchaseInvoiceLoading, FDInvoiceLoading)

namespace {
constexpr FDDocumentsLoading::Target kFDPurchaseInvoiceLoadingTargets[] = {
    {"CreditNote", "ERP.Purchases.Documents.CreditNote", "DCreditNotes"},
};
}  // namespace

FDPurchaseInvoiceLoading::FDPurchaseInvoiceLoading()
    : PurchaseLoadingForm(enums::PurchaseDocInvoice, kFDPurchaseInvoiceLoadingTargets) {
    SetFormTitle("Purchase invoices to load");
}

}  // namespace erp
