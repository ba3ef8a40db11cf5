/*
 * Registers one loading form, with a view of its own, to run in a batch frame.
 */
#include "erp/purchases/SupplierLoadingTemplates.h"

#include "erp/purchases/CSaleToPurchaseOrderLoadingView.h"
#include "erp/purchases/FDSaleToPurchaseOrderLoading.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CBaseApp.h"

namespace erp {

void RegisterSupplierLoadingTemplates(AddOnInterfaceObj* library) {
    // The same namespace is registered twice, once under each template name, with the same
    // document, frame and view.
    for (const char* templateName : {"Default", "BackGround"}) {
        CDocTemplate* docTemplate = AfxGetBaseApp()->RegisterTemplate(
            0, RUNTIME_CLASS(FDSaleToPurchaseOrderLoading), RUNTIME_CLASS(CBatchFrame),
            RUNTIME_CLASS(CSaleToPurchaseOrderLoadingView),
            CTBNamespace("Document.ERP.Purchases.LoadingForms.SaleToPurchaseOrderLoading"), library,
            "Purchases", 0, templateName);
        // Tested inside the loop because docTemplate holds the result for one name only.
        TB_ASSERT(docTemplate, "pTemplate");
    }
}

}  // namespace erp
