/*
 * Registers the sales batch procedures and loading forms with the application, so that each can be
 * opened by its namespace. A table pairs every namespace with its document and view classes, and a
 * shared helper registers each row under two template names. The helper is also declared in the
 * header, so other code can register a batch of its own with its own module name.
 */
#include "erp/sales/SalesBatchTemplates.h"

#include "erp/sales/BDDeferredInvoicing.h"
#include "erp/sales/BDSaleOrdersFulfilment.h"
#include "erp/sales/CDeferredInvoicingView.h"
#include "erp/sales/CDocumentsLoadingView.h"
#include "erp/sales/CSaleOrdersFulfilmentView.h"
#include "erp/sales/FDCustQuotaLoading.h"
#include "erp/sales/FDDNLoading.h"
#include "erp/sales/FDInvoiceLoading.h"
#include "erp/sales/FDRFCLoading.h"
#include "erp/sales/FDSaleInvoiceLoading.h"
#include "erp/sales/FDSaleOrderLoading.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CBaseApp.h"

namespace erp {

void RegisterSalesBatchTemplates(AddOnInterfaceObj* library) {
    // The loading forms differ in their document class but share one view, so a change to that
    // view reaches all six of them. A new batch needs just another row here.
    const struct {
        const char* ns;
        const CRuntimeClass* document;
        const CRuntimeClass* view;
    } batches[] = {
        {"Document.ERP.Sales.BatchDocuments.DeferredInvoicing", RUNTIME_CLASS(BDDeferredInvoicing),
         RUNTIME_CLASS(CDeferredInvoicingView)},
        {"Document.ERP.Sales.BatchDocuments.SaleOrdersFulfilment",
         RUNTIME_CLASS(BDSaleOrdersFulfilment), RUNTIME_CLASS(CSaleOrdersFulfilmentView)},
        {"Document.ERP.Sales.LoadingForms.DNLoading", RUNTIME_CLASS(FDDNLoading),
         RUNTIME_CLASS(CDocumentsLoadingView)},
        {"Document.ERP.Sales.LoadingForms.InvoiceLoading", RUNTIME_CLASS(FDInvoiceLoading),
         RUNTIME_CLASS(CDocumentsLoadingView)},
        {"Document.ERP.Sales.LoadingForms.SaleInvoiceLoading", RUNTIME_CLASS(FDSaleInvoiceLoading),
         RUNTIME_CLASS(CDocumentsLoadingView)},
        {"Document.ERP.Sales.LoadingForms.RFCLoading", RUNTIME_CLASS(FDRFCLoading),
         RUNTIME_CLASS(CDocumentsLoadingView)},
        {"Document.ERP.Sales.LoadingForms.CustQuotaLoading", RUNTIME_CLASS(FDCustQuotaLoading),
         RUNTIME_CLASS(CDocumentsLoadingView)},
        {"Document.ERP.Sales.LoadingForms.SaleOrderLoading", RUNTIME_CLASS(FDSaleOrderLoading),
         RUNTIME_CLASS(CDocumentsLoadingView)},
    };
    for (const auto& b : batches) RegisterBatchTemplate(library, b.ns, b.document, b.view, "Sales");
}

void RegisterBatchTemplate(AddOnInterfaceObj* library, const char* ns,
                           const CRuntimeClass* document, const CRuntimeClass* view,
                           const char* module) {
    // Both names get the same document, frame and view, and differ in the template name alone. The
    // eight rows above thus make sixteen registrations.
    for (const char* templateName : {"Default", "BackGround"}) {
        CDocTemplate* docTemplate =
            AfxGetBaseApp()->RegisterTemplate(0, document, RUNTIME_CLASS(CBatchFrame), view,
                                              CTBNamespace(ns), library, module, 0, templateName);
        // A null template means the registration failed; the check sits inside the loop so that
        // each name is tested on its own.
        TB_ASSERT(docTemplate, "pTemplate");
    }
}

}  // namespace erp
