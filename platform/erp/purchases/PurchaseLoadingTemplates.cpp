/*
 * Registers five purchase loading forms with the library passed in, driven by a local table that
 * pairs a namespace with a document class. All five share one view, so a further form that fits
 * that window takes just one more row.
 */
#include "erp/purchases/PurchaseLoadingTemplates.h"

#include "erp/purchases/FDBOLForReturnLoading.h"
#include "erp/purchases/FDBOLLoading.h"
#include "erp/purchases/FDBillOfLadingToInvoiceLoading.h"
#include "erp/purchases/FDPurchaseInvoiceLoading.h"
#include "erp/purchases/FDPurchaseOrderLoading.h"
#include "erp/sales/CDocumentsLoadingView.h"
#include "erp/sales/SalesBatchTemplates.h"

namespace erp {

void RegisterPurchaseLoadingTemplates(AddOnInterfaceObj* library) {
    const struct {
        const char* ns;
        // Points to a static runtime class, as ns points to a string literal, so both stay valid
        // after this local table is gone.
        const CRuntimeClass* document;
    } forms[] = {
        {"Document.ERP.Purchases.LoadingForms.BOLLoading", RUNTIME_CLASS(FDBOLLoading)},
        {"Document.ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading",
         RUNTIME_CLASS(FDBillOfLadingToInvoiceLoading)},
        {"Document.ERP.Purchases.LoadingForms.InvoiceLoading",
         RUNTIME_CLASS(FDPurchaseInvoiceLoading)},
        {"Document.ERP.Purchases.LoadingForms.PurchaseOrderLoading",
         RUNTIME_CLASS(FDPurchaseOrderLoading)},
        {"Document.ERP.Purchases.LoadingForms.BOLForReturnLoading",
         RUNTIME_CLASS(FDBOLForReturnLoading)},
    };
    for (const auto& form : forms)
        RegisterBatchTemplate(library, form.ns, form.document, RUNTIME_CLASS(CDocumentsLoadingView),
                              "Purchases");
}

}  // namespace erp
