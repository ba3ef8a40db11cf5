// Which documents the sales hooks give an empties grid, with or without a window.
#include <string>

#include "SalesGridFixture.h"
#include "qvserver/salesaddons/CDDeferredInvoicing.h"
#include "qvserver/salesaddons/CDDocumentsLoaders.h"
#include "qvserver/salesaddons/CDSaleOrdersFulfilment.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CLoadedAddOns.h"

namespace {

// Opens documents through the manager and looks at the client documents attached to them, so the
// registration itself is tested and not a grid built by hand.
class AddOnInterfaceTest : public SalesGridFixture {
protected:
    // Counts the grids instead of looking for one, so that a hook attached twice shows as 2 and
    // fails the test.
    static int Grids(CAbstractFormDoc* document) {
        int grids = 0;
        CClientDocArray* clientDocs = document->GetClientDocs();
        for (int i = 0; i < clientDocs->GetSize(); ++i)
            if (clientDocs->GetAt(i)->IsKindOf(RUNTIME_CLASS(Grid))) ++grids;
        return grids;
    }
};

TEST_F(AddOnInterfaceTest, EachSalesDocumentGetsOneGridAndOtherDocumentsNone) {
    // The sale order is the counter-example: a document of the same sales area that must stay
    // without a grid.
    const struct {
        const char* ns;
        int grids;
    } cases[] = {{kDeliveryNotes, 1}, {kInvoices, 1},    {kAccInvoices, 1}, {kReceipts, 1},
                 {kReturns, 1},       {kCreditNotes, 1}, {kSaleOrders, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ns);
        // Without a window as with one.
        CAbstractFormDoc* background = manager().RunDocument(c.ns, "BackGround");
        CAbstractFormDoc* window = manager().RunDocument(c.ns);
        ASSERT_NE(background, nullptr);
        ASSERT_NE(window, nullptr);
        // Both ways of opening are held to the same count, so a grid that depended on the window
        // would fail here.
        EXPECT_EQ(Grids(background), c.grids);
        EXPECT_EQ(Grids(window), c.grids);
        // GridOf gives null for the sale order, whose count was checked above, so the name checks
        // are simply skipped for it.
        if (Grid* grid = GridOf(background)) {
            EXPECT_EQ(grid->GetName(), "CDSalesGrigliaVuoti");
            EXPECT_EQ(grid->GetNamespace().ToString(), "Library.Calicore.QVServer.SalesAddOns");
        }
    }
}

// The host's sales procedures each get their client document; the quotations' and orders'
// loading forms, which fill sale orders, get none of this library's.
TEST_F(AddOnInterfaceTest, TheSalesProceduresGetTheirClientDocuments) {
    // A null clientDoc marks a procedure that must get no client document of this library.
    const struct {
        const char* ns;
        const CRuntimeClass* clientDoc;
        const char* name;
    } cases[] = {
        {"ERP.Sales.BatchDocuments.DeferredInvoicing",
         RUNTIME_CLASS(hubsaleshooks::CDDeferredInvoicing), "CDDeferredInvoicing"},
        {"ERP.Sales.LoadingForms.InvoiceLoading", RUNTIME_CLASS(hubsaleshooks::CDDocumentsLoaders),
         "CDDocumentsLoaders"},
        {"ERP.Sales.LoadingForms.DNLoading", RUNTIME_CLASS(hubsaleshooks::CDDocumentsLoaders),
         "CDDocumentsLoaders"},
        {"ERP.Sales.LoadingForms.SaleInvoiceLoading",
         RUNTIME_CLASS(hubsaleshooks::CDDocumentsLoaders), "CDDocumentsLoaders"},
        {"ERP.Sales.LoadingForms.RFCLoading", RUNTIME_CLASS(hubsaleshooks::CDDocumentsLoaders),
         "CDDocumentsLoaders"},
        {"ERP.Sales.BatchDocuments.SaleOrdersFulfilment",
         RUNTIME_CLASS(hubsaleshooks::CDSaleOrdersFulfilment), "CDSaleOrdersFulfilment"},
        {"ERP.Sales.LoadingForms.CustQuotaLoading", nullptr, nullptr},
        {"ERP.Sales.LoadingForms.SaleOrderLoading", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ns);
        CAbstractFormDoc* document = manager().RunDocument(c.ns, "BackGround");
        ASSERT_NE(document, nullptr);
        int ours = 0;
        CClientDocArray* clientDocs = document->GetClientDocs();
        // Counts by the library's namespace and not by class, so an unexpected client document of
        // another class of this library is noticed too.
        for (int i = 0; i < clientDocs->GetSize(); ++i)
            if (clientDocs->GetAt(i)->GetNamespace().ToString() ==
                "Library.Calicore.QVServer.SalesAddOns")
                ++ours;
        // One for a procedure with an expected class, none for the two loading forms with a null
        // one.
        EXPECT_EQ(ours, c.clientDoc ? 1 : 0);
        if (!c.clientDoc) continue;
        CClientDoc* clientDoc = document->GetClientDoc(c.clientDoc);
        // Stops the test here, since the pointer is dereferenced below.
        ASSERT_NE(clientDoc, nullptr);
        EXPECT_EQ(clientDoc->GetName(), c.name);
        // The client document must see a message after the document itself has handled it.
        EXPECT_EQ(clientDoc->GetMsgRoutingMode(), CClientDoc::ROUTE_AFTER_DOCUMENT);
    }
}

// The empties-only documents are recognised by their class name alone.
class DDNVuoti : public CAbstractFormDoc {
    // Derived straight from CAbstractFormDoc, with no sales base class, so the runtime class name
    // is the only thing the hooks can go by.
    DECLARE_DYNAMIC(DDNVuoti)
};
IMPLEMENT_DYNAMIC(DDNVuoti, CAbstractFormDoc)
class DReturnsCustVuoti : public CAbstractFormDoc {
    DECLARE_DYNAMIC(DReturnsCustVuoti)
};
IMPLEMENT_DYNAMIC(DReturnsCustVuoti, CAbstractFormDoc)
class DNotASalesDocument : public CAbstractFormDoc {
    // Built just like the two above but with an unrelated name, which shows that the name makes
    // the difference.
    DECLARE_DYNAMIC(DNotASalesDocument)
};
IMPLEMENT_DYNAMIC(DNotASalesDocument, CAbstractFormDoc)

TEST_F(AddOnInterfaceTest, EmptiesOnlyDocumentsAreAttachedByClassName) {
    // Constructed directly and not run by the manager, so the client documents have to be attached
    // by hand below.
    DDNVuoti deliveryNote;
    DReturnsCustVuoti returns;
    DNotASalesDocument other;
    // The list's type is spelled out because pointers to three different classes would not let the
    // compiler deduce a common one.
    for (CAbstractFormDoc* document :
         std::initializer_list<CAbstractFormDoc*>{&deliveryNote, &returns, &other})
        CLoadedAddOns::Get().AttachClientDocs(document);
    EXPECT_EQ(Grids(&deliveryNote), 1);
    EXPECT_EQ(Grids(&returns), 1);
    EXPECT_EQ(Grids(&other), 0);
}

}  // namespace
