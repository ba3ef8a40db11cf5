// The host's sales tables and documents, and the item-customer document, which checks discount
// formulas as the sales lines do: entered in the catalog and registered when the host loads the
// library.
#include "erp/core/CHostMasterFrame.h"
#include "erp/core/HostRanges.h"
#include "erp/core/RecordKinds.h"
#include "erp/core/RegisterHostTables.h"
#include "erp/core/RegisterHostTemplates.h"
#include "erp/sales/BDSalesDocDeleting.h"
#include "erp/sales/CDSaleDocPrint.h"
#include "erp/sales/CDSaleDocShipping.h"
#include "erp/sales/CDeleteSaleDocWizardView.h"
#include "erp/sales/CReturnToSupplierView.h"
#include "erp/sales/CustQuotaUi.h"
#include "erp/sales/DAccompanyingInvoice.h"
#include "erp/sales/DCreditNote.h"
#include "erp/sales/DCustQuota.h"
#include "erp/sales/DDN.h"
#include "erp/sales/DItemsCustomers.h"
#include "erp/sales/DItemsCustomersView.h"
#include "erp/sales/DReceipt.h"
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "erp/sales/DSaleAreas.h"
#include "erp/sales/DSaleAreasView.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/DUserDefaultSales.h"
#include "erp/sales/DUserDefaultSalesView.h"
#include "erp/sales/SaleDocUi.h"
#include "erp/sales/SalesBatchTemplates.h"
#include "erp/sales/SalesOrderUi.h"
#include "erp/sales/TCrossReferences.h"
#include "erp/sales/TCustQuotas.h"
#include "erp/sales/TCustQuotasDetail.h"
#include "erp/sales/TSaleAreas.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocPymtSched.h"
#include "erp/sales/TSaleDocShipping.h"
#include "erp/sales/TSaleDocSummary.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSaleOrdShipping.h"
#include "erp/sales/TSalesNumbering.h"
#include "erp/sales/TSalesOrder.h"
#include "erp/sales/TUserDefaultSales.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/CBaseApp.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()

namespace erp::sales {

namespace {
// One row of the registration table: a document's namespace with the three runtime classes its
// templates are made of. It holds plain pointers to string literals and static class data, so it
// owns nothing.
struct DocumentDecl {
    const char* ns;
    const CRuntimeClass* document;
    const CRuntimeClass* frame;
    const CRuntimeClass* view;
};
}  // namespace

// The library's entry points for the host, which calls them to register tables and templates and
// to attach client documents. Apart from the calls they make on what the host passes in, the
// methods keep no state in the object.
class AddOnInterface : public AddOnInterfaceObj {
public:
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        // Each record class in the list becomes a table of this library, and the result of the
        // whole registration is returned to the host. The references and ranges of the sales
        // records are passed in the same call, so a table added here may need entries there too.
        return RegisterHostTables<TSaleDocDetail, TSaleOrdDetails, TCustQuotasDetail,
                                  TSaleDocPymtSched, TSaleDoc, TSaleDocShipping, TSaleDocSummary,
                                  TCrossReferences, TSalesNumbering, TSalesOrder, TCustQuotas,
                                  TSaleAreas, TSaleOrdShipping, TUserDefaultSales>(
            connection, text, library, kinds::SalesReferences(), kinds::SalesRanges());
    }
    // Each document with a window ("Default") and without one ("BackGround").
    void AOI_RegisterTemplates(unsigned, CTBNamespace*) override {
        // The namespace is the name a document is opened by, so changing one breaks whoever opens
        // it. Sales documents use the frame with the sales buttons; orders and quotations use the
        // plain host frame, and the deletion procedure the frame of batches. Several documents can
        // share a view, as the invoice and the credit note do.
        const DocumentDecl documents[] = {
            {"Document.ERP.Sales.Documents.DeliveryNotes", RUNTIME_CLASS(DDN),
             RUNTIME_CLASS(CSaleDocFrame), RUNTIME_CLASS(CDNView)},
            {"Document.ERP.Sales.Documents.Invoice", RUNTIME_CLASS(DSaleInvoice),
             RUNTIME_CLASS(CSaleDocFrame), RUNTIME_CLASS(CSaleDocView)},
            {"Document.ERP.Sales.Documents.AccInvoice", RUNTIME_CLASS(DAccompanyingInvoice),
             RUNTIME_CLASS(CSaleDocFrame), RUNTIME_CLASS(CAccompanyingInvoiceView)},
            {"Document.ERP.Sales.Documents.Receipt", RUNTIME_CLASS(DReceipt),
             RUNTIME_CLASS(CSaleDocFrame), RUNTIME_CLASS(CSaleDocView)},
            {"Document.ERP.Sales.Documents.ReturnsFromCustomer",
             RUNTIME_CLASS(DReturnsFromCustomer), RUNTIME_CLASS(CSaleDocFrame),
             RUNTIME_CLASS(CReturnsFromCustomerView)},
            {"Document.ERP.Sales.Documents.ReturnToSupplier", RUNTIME_CLASS(DReturnToSupplier),
             RUNTIME_CLASS(CSaleDocFrame), RUNTIME_CLASS(CReturnToSupplierView)},
            {"Document.ERP.Sales.Documents.CreditNote", RUNTIME_CLASS(DCreditNote),
             RUNTIME_CLASS(CSaleDocFrame), RUNTIME_CLASS(CSaleDocView)},
            {"Document.ERP.Sales.Documents.SaleOrder", RUNTIME_CLASS(DSalesOrder),
             RUNTIME_CLASS(CHostMasterFrame), RUNTIME_CLASS(CSalesOrderView)},
            {"Document.ERP.Sales.Documents.CustQuota", RUNTIME_CLASS(DCustQuota),
             RUNTIME_CLASS(CHostMasterFrame), RUNTIME_CLASS(CCustQuotaView)},
            {"Document.ERP.Sales.BatchDocuments.SalesDocDeleting",
             RUNTIME_CLASS(BDSalesDocDeleting), RUNTIME_CLASS(CBatchFrame),
             RUNTIME_CLASS(CDeleteSaleDocWizardView)},
        };
        // Ten rows with two template names each make twenty registrations. Both templates of a row
        // get the same classes, the name being the only difference between them.
        for (const DocumentDecl& d : documents)
            for (const char* templateName : {"Default", "BackGround"}) {
                // This object is passed as the owner library of the template, and the module name
                // is the same for every row, which is why neither has a place in the table.
                CDocTemplate* docTemplate = AfxGetBaseApp()->RegisterTemplate(
                    0, d.document, d.frame, d.view, CTBNamespace(d.ns), this, "Sales", 0,
                    templateName);
                // A null template means the document could not be registered under this name; it
                // is caught here, at load, rather than when someone tries to open the document.
                TB_ASSERT(docTemplate, "pTemplate");
            }
        // The other batch procedures and the loading forms have a table of their own, registered
        // for the same library.
        RegisterSalesBatchTemplates(this);
        // These simpler documents go through the helper of the host's own documents, which is
        // given no frame. Their namespaces are constants declared with the documents, so other
        // code can name them without repeating the text.
        RegisterHostTemplates(this, RUNTIME_CLASS(DSaleAreas), RUNTIME_CLASS(DSaleAreasView),
                              kSaleAreasNamespace, "Sales");
        RegisterHostTemplates(this, RUNTIME_CLASS(DUserDefaultSales),
                              RUNTIME_CLASS(DUserDefaultSalesView), kUserDefaultSalesNamespace,
                              "Sales");
        // The item-customer document is registered by this library but under the module "Items",
        // unlike the sales documents around it.
        RegisterHostTemplates(this, RUNTIME_CLASS(DItemsCustomers),
                              RUNTIME_CLASS(DItemsCustomersView), kItemsCustomersNamespace,
                              "Items");
    }
    // The shipping data of the goods and the print at the save come with every sales document,
    // before any library's client documents, which may rely on them.
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        // The test is made against the base class DSaleDoc, so the kinds of sales document need
        // not be listed here. A null document or array, or a document that does not take these
        // client documents, leaves the array as it was.
        if (!document || !clientDocs || !document->HasClientDocToAttach(RUNTIME_CLASS(DSaleDoc)))
            return;
        // Each client document is named and given the library's namespace before it enters the
        // array. The array receives the bare pointer and nothing here deletes it, so it must not
        // be freed or added twice.
        auto* shipping = new CDSaleDocShipping;
        shipping->Init("CDSaleDocShipping", library);
        clientDocs->Add(shipping, true);
        // Added after the shipping client document; keep the two in this order, since the position
        // in the array is the order in which they were attached.
        auto* print = new CDSaleDocPrint;
        print->Init("CDSaleDocPrint", library);
        clientDocs->Add(print, true);
    }
    // The release of the host schema; fixes to its keys raise the revision of the sql/ files.
    int AOI_DatabaseRelease() override { return 1; }
};

}  // namespace erp::sales

// Names the class above as the interface of this library. It stands outside the namespace, so the
// class name has to be written in full.
TB_ADDON_INTERFACE(erp::sales::AddOnInterface)
