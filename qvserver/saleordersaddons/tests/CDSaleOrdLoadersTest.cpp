// The hook of the procedures that load documents into a sale order: each time the quotations'
// procedure goes back to browse mode it posts one takeover to the order it fills; the orders'
// procedure posts nothing.
#include "OrdQuotaFixture.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/FDDocumentsLoading.h"
#include "qvserver/saleordersaddons/CDOrdGrigliaVuoti.h"
#include "qvserver/saleordersaddons/CDSaleOrdLoaders.h"
#include "qvserver/saleordersaddons/MyFDSaleOrderLoading.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CLoadedAddOns.h"

namespace {

// Counts the takeovers that reach a sale order, after its own grid's.
int& Takeovers() {
    static int count = 0;
    return count;
}
class CDCountTakeovers : public CClientDoc {
public:
    CDCountTakeovers() {
        BeginMessageMap().Command(hubsaleordershooks::ID_RICALCOLO_IMPORTAZIONE_OFFERTE,
                                  [] { ++Takeovers(); });
    }
};
class CountTakeoversAddOn : public AddOnInterfaceObj {
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        if (!document->HasClientDocToAttach(RUNTIME_CLASS(erp::DSalesOrder))) return;
        auto* client = new CDCountTakeovers;
        client->Init("CDCountTakeovers", library);
        clientDocs->Add(client, true);
    }
};

class CDSaleOrdLoadersTest : public OrdQuotaFixture {
protected:
    CDSaleOrdLoadersTest() : OrdQuotaFixture("HubSaleOrdersHooks") {}
    void SetUp() override {
        OrdQuotaFixture::SetUp();
        Takeovers() = 0;
        CLoadedAddOns::Get().Register(&counter, CTBNamespace("Library.Calicore.Test.Takeovers"));
    }
    void TearDown() override {
        OrdQuotaFixture::TearDown();
        CLoadedAddOns::Get().Unregister(&counter);
    }

    // A new order of C1 with its window, and the procedure of `ns` opened from it.
    erp::FDDocumentsLoading* OpenFrom(const char* ns) {
        order = dynamic_cast<erp::DSalesOrder*>(manager().RunDocument(kSaleOrders));
        EXPECT_NE(order, nullptr);
        if (!order) return nullptr;
        EXPECT_TRUE(order->NewRecord());
        order->GetHeader()->CustSupp = "C1";
        auto* procedure =
            dynamic_cast<erp::FDDocumentsLoading*>(manager().RunDocument(ns, "BackGround", order));
        EXPECT_NE(procedure, nullptr);
        if (procedure) {
            EXPECT_EQ(procedure->GetAttachedDocument(), order);
        }
        return procedure;
    }
    erp::DSalesOrder* order = nullptr;
    CountTakeoversAddOn counter;
};

TEST_F(CDSaleOrdLoadersTest, EachBrowseModeOfTheQuotationsProcedurePostsOneTakeover) {
    erp::FDDocumentsLoading* procedure = OpenFrom("ERP.Sales.LoadingForms.CustQuotaLoading");
    ASSERT_NE(procedure, nullptr);
    ASSERT_NE(procedure->GetClientDoc(RUNTIME_CLASS(hubsaleordershooks::CDSaleOrdLoaders)),
              nullptr);
    procedure->Escape();
    EXPECT_EQ(Takeovers(), 1);
    procedure->Escape();
    EXPECT_EQ(Takeovers(), 2);
}

TEST_F(CDSaleOrdLoadersTest, TheOrdersProcedurePostsNothing) {
    erp::FDDocumentsLoading* procedure = OpenFrom("ERP.Sales.LoadingForms.SaleOrderLoading");
    ASSERT_NE(procedure, nullptr);
    ASSERT_NE(procedure->GetClientDoc(RUNTIME_CLASS(hubsaleordershooks::CDSaleOrdLoaders)),
              nullptr);
    procedure->Escape();
    EXPECT_EQ(Takeovers(), 0);
}

// The subclass only exposes the document its host procedure fills.
TEST_F(CDSaleOrdLoadersTest, TheSubclassOfTheOrdersProcedureIsKnownByItsBase) {
    const CRuntimeClass* mine = CRuntimeClass::FromName("MyFDSaleOrderLoading");
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->IsDerivedFrom(RUNTIME_CLASS(erp::FDSaleOrderLoading)));
    EXPECT_TRUE(mine->IsDynamic());
}

}  // namespace
