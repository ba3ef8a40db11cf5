/*
 * Sets up the loading form for bills of lading not yet summarised into an invoice, with the
 * purchase invoice as the target it can open.
 */
#include "erp/purchases/FDBOLLoading.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDBOLLoading, FDPurchaseDocsLoading)

namespace {
constexpr FDDocumentsLoading::Target kFDBOLLoadingTargets[] = {
    {"Invoice", "ERP.Purchases.Documents.Invoice", "DPurchaseInvoice"},
};
}  // namespace

FDBOLLoading::FDBOLLoading()
    : FDPurchaseDocsLoading(enums::PurchaseDocBillOfLading, true, kFDBOLLoadingTargets) {
    SetFormTitle("Bills of lading to load");
}

}  // namespace erp
