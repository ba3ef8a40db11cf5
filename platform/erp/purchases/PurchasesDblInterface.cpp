// The host's purchases tables: entered in the catalog when the host loads the library.
#include "erp/core/HostRanges.h"
#include "erp/core/RecordKinds.h"
#include "erp/core/RegisterHostTables.h"
#include "erp/core/RegisterHostTemplates.h"
#include "erp/purchases/BDPurchasesDocDeleting.h"
#include "erp/purchases/CDPurchaseDocPymtSched.h"
#include "erp/purchases/CDPurchaseDocReferences.h"
#include "erp/purchases/CDPurchaseDocShipping.h"
#include "erp/purchases/CDeletePurchaseDocWizardView.h"
#include "erp/purchases/CPurchaseDocView.h"
#include "erp/purchases/CPurchaseOrderView.h"
#include "erp/purchases/DBillOfLading.h"
#include "erp/purchases/DCreditNotes.h"
#include "erp/purchases/DPurchaseInvoice.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "erp/purchases/PurchaseLoadingTemplates.h"
#include "erp/purchases/SupplierLoadingTemplates.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseDocPymtSched.h"
#include "erp/purchases/TPurchaseDocShipping.h"
#include "erp/purchases/TPurchaseDocSummary.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/CBaseApp.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()

namespace erp::purchases {

class AddOnInterface : public AddOnInterfaceObj {
public:
    void AOI_RegisterTemplates(unsigned, CTBNamespace*) override {
        RegisterHostTemplates(this, RUNTIME_CLASS(DBillOfLading), RUNTIME_CLASS(CPurchaseDocView),
                              "Document.ERP.Purchases.Documents.BillOfLading", "Purchases");
        RegisterHostTemplates(this, RUNTIME_CLASS(DPurchaseInvoice),
                              RUNTIME_CLASS(CPurchaseDocView),
                              "Document.ERP.Purchases.Documents.Invoice", "Purchases");
        RegisterHostTemplates(this, RUNTIME_CLASS(DCreditNotes), RUNTIME_CLASS(CPurchaseDocView),
                              "Document.ERP.Purchases.Documents.CreditNote", "Purchases");
        RegisterHostTemplates(this, RUNTIME_CLASS(DPurchaseOrder),
                              RUNTIME_CLASS(CPurchaseOrderView),
                              "Document.ERP.Purchases.Documents.PurchaseOrder", "Purchases");
        RegisterPurchaseLoadingTemplates(this);
        RegisterDeletionWizard();
        RegisterSupplierLoadingTemplates(this);
    }
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        return RegisterHostTables<TPurchaseDocDetail, TPurchaseOrdDetails, TPurchaseDocPymtSched,
                                  TPurchaseDoc, TPurchaseDocShipping, TPurchaseDocSummary,
                                  TPurchaseOrder>(
            connection, text, library, kinds::PurchasesReferences(), kinds::PurchasesRanges());
    }
    // The shipping data of the goods and the document's references come with every purchase
    // document, and the payment schedule with every invoice and credit note, before any
    // library's client documents, which may rely on them.
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        if (!document || !clientDocs ||
            !document->HasClientDocToAttach(RUNTIME_CLASS(DPurchaseDoc)))
            return;
        auto* shipping = new CDPurchaseDocShipping;
        shipping->Init("CDPurchaseDocShipping", library);
        clientDocs->Add(shipping, true);
        auto* references = new CDPurchaseDocReferences;
        references->Init("CDPurchaseDocReferences", library);
        clientDocs->Add(references, true);
        // Invoices and credit notes are paid: they carry a payment schedule.
        if (!document->HasClientDocToAttach(RUNTIME_CLASS(DPurchaseInvoice)) &&
            !document->HasClientDocToAttach(RUNTIME_CLASS(DCreditNotes)))
            return;
        auto* schedule = new CDPurchaseDocPymtSched;
        schedule->Init("CDPurchaseDocPymtSched", library);
        clientDocs->Add(schedule, true);
    }
    // The deletion wizard runs in a batch frame, with a window or without.
    void RegisterDeletionWizard() {
        for (const char* templateName : {"Default", "BackGround"}) {
            const CDocTemplate* docTemplate = AfxGetBaseApp()->RegisterTemplate(
                0, RUNTIME_CLASS(BDPurchasesDocDeleting), RUNTIME_CLASS(CBatchFrame),
                RUNTIME_CLASS(CDeletePurchaseDocWizardView),
                CTBNamespace("Document.ERP.Purchases.BatchDocuments.PurchasesDocDeleting"), this,
                "Purchases", 0, templateName);
            TB_ASSERT(docTemplate, "pTemplate");
        }
    }
    // The release of the host schema; fixes to its keys raise the revision of the sql/ files.
    int AOI_DatabaseRelease() override { return 1; }
};

}  // namespace erp::purchases

TB_ADDON_INTERFACE(erp::purchases::AddOnInterface)
