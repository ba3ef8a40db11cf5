// The customer quotation's empties grid: attached to quotations only, stored under the
// quotation's type, frozen once carried into an order, its customer (or contact) by name, and
// where its line calculations differ from the order's.
#include "erp/sales/DBTCustQuotasDetail.h"
#include "erp/sales/DCustQuota.h"
#include "erp/sales/TCustQuotas.h"
#include "erp/sales/TCustQuotasDetail.h"
#include "qvserver/custquotasaddons/CDQuotaGrigliaVuoti.h"
#include "qvserver/custquotasaddons/FunctionsByName.h"
#include "qvserver/saleordersaddons/CDOrdGrigliaVuoti.h"
#include "qvserver/saleordersaddons/tests/OrdQuotaFixture.h"
#include "tbges/CClientDocArray.h"
#include "tbwoormviewer/FunctionExport.h"

using hubquotashooks::CDQuotaGrigliaVuoti;

namespace {

// Keeps the quotation opened last by NewQuota, so that LineAt and the tests can reach the document
// behind the grid. The pointer is not cleared when the manager closes its documents; call NewQuota
// again before using it after that.
class CDQuotaGrigliaVuotiTest : public OrdQuotaFixture {
protected:
    CDQuotaGrigliaVuotiTest() : OrdQuotaFixture("HubQuotasHooks") {}

    // Starts a new quotation for customer C1 and returns its grid. A null item leaves the document
    // without lines. The result is null when the document does not open or its grid is of another
    // class, so tests that go on to use the grid assert it first.
    CDQuotaGrigliaVuoti* NewQuota(const char* item, const char* uom, double qty,
                                  const char* packsUoM = "", double packs = 0) {
        quota = dynamic_cast<erp::DCustQuota*>(manager().RunDocument(kCustQuotas, "BackGround"));
        EXPECT_NE(quota, nullptr);
        if (!quota) return nullptr;
        EXPECT_TRUE(quota->NewRecord());
        quota->GetHeader()->QuotationDate = DataDate(10, 3, 2026);
        quota->GetHeader()->CustSupp = "C1";
        if (item) {
            auto* line = dynamic_cast<erp::TCustQuotasDetail*>(quota->GetLinesDBT()->AddRecord());
            line->Item = item;
            line->Qty = qty;
            // The unit and the packs are written after the item change, so the test's values stand
            // whatever the item brings in.
            quota->DoItemChanged(line);
            line->UoM = uom;
            line->PacksUoM = packsUoM;
            line->Packs = packs;
        }
        return dynamic_cast<CDQuotaGrigliaVuoti*>(GridOf(quota));
    }
    erp::TCustQuotasDetail* LineAt(int i) const {
        return dynamic_cast<erp::TCustQuotasDetail*>(quota->GetLinesDBT()->GetRow(i));
    }

    erp::DCustQuota* quota = nullptr;
};

// Opens each document under both templates. Quotations and orders must hold exactly one grid, with
// the expected class, name and library; a null class in the table stands for a document that must
// have none, as the delivery note.
TEST_F(CDQuotaGrigliaVuotiTest, EachDocumentGetsItsOwnGridOnly) {
    const struct {
        const char* ns;
        const CRuntimeClass* grid;
        const char* name;
        const char* library;
    } cases[] = {
        {kCustQuotas, RUNTIME_CLASS(CDQuotaGrigliaVuoti), "CDQuotaGrigliaVuoti",
         "Library.Calicore.QVServer.CustQuotasAddOns"},
        {kSaleOrders, RUNTIME_CLASS(hubsaleordershooks::CDOrdGrigliaVuoti), "CDOrdGrigliaVuoti",
         "Library.Calicore.QVServer.SaleOrdersAddOns"},
        {kDeliveryNotes, nullptr, "", ""},
    };
    for (const auto& c : cases) {
        for (const char* templateName : {"BackGround", "Default"}) {
            SCOPED_TRACE(std::string(c.ns) + " " + templateName);
            CAbstractFormDoc* document = manager().RunDocument(c.ns, templateName);
            ASSERT_NE(document, nullptr);
            std::vector<CClientDoc*> grids;
            // Collects by the common base class, so a grid of the wrong kind or a second one is
            // counted too.
            for (int i = 0; i < document->GetClientDocs()->GetSize(); ++i)
                if (document->GetClientDocs()->GetAt(i)->IsKindOf(RUNTIME_CLASS(Grid)))
                    grids.push_back(document->GetClientDocs()->GetAt(i));
            if (!c.grid) {
                EXPECT_TRUE(grids.empty());
                continue;
            }
            // An assertion that stops the test, because the checks below read the first element.
            ASSERT_EQ(grids.size(), 1u);
            EXPECT_TRUE(grids[0]->IsKindOf(c.grid));
            EXPECT_EQ(grids[0]->GetName(), c.name);
            EXPECT_EQ(grids[0]->GetNamespace().ToString(), c.library);
        }
    }
}

// Five CT of BEER must be stored as five CRATE, with the header and the detail row both under
// document type 6684675, the one CustQuotaGridKind carries.
TEST_F(CDQuotaGrigliaVuotiTest, TheGridIsStoredUnderTheQuotationTypeAndReadBack) {
    CDQuotaGrigliaVuoti* grid = NewQuota("BEER", "CT", 5);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(quota->SaveRecord()) << quota->GetMessages()->ToString();
    const DataLng id = quota->GetHeader()->CustQuotaId;
    EXPECT_EQ(Query("SELECT Document_Id, DocType FROM QV_SaleEmptyMov"),
              (std::vector<std::vector<DbValue>>{
                  {DbValue(static_cast<long long>(id)), DbValue(6684675LL)}}));
    EXPECT_EQ(
        Query("SELECT Empty, DeliveredQty, DocType FROM QV_SaleEmptyMovDetail"),
        (std::vector<std::vector<DbValue>>{{DbValue("CRATE"), DbValue(5.0), DbValue(6684675LL)}}));

    // With the first document closed and only the key set on the new one, the row checked below
    // can come only from what was saved.
    manager().CloseAllDocuments();
    auto* again = dynamic_cast<erp::DCustQuota*>(manager().RunDocument(kCustQuotas, "BackGround"));
    ASSERT_NE(again, nullptr);
    again->GetHeader()->CustQuotaId = id;
    ASSERT_TRUE(again->BrowseRecord());
    const std::vector<Row*> rows = Rows(GridOf(again));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Empty.GetString(), "CRATE");
}

// The order number is filled in before any row is built, so empty rows show that neither the
// direct call nor the save generates them. The save itself still succeeds and leaves a message
// about the grid.
TEST_F(CDQuotaGrigliaVuotiTest, AQuotationCarriedIntoAnOrderKeepsItsGrid) {
    CDQuotaGrigliaVuoti* grid = NewQuota("BEER", "CT", 5);
    ASSERT_NE(grid, nullptr);
    // Checked before and after the number is set, to show that this field alone blocks the grid.
    EXPECT_FALSE(grid->IsBlocked());
    quota->GetHeader()->SaleOrdNo = "12";
    EXPECT_TRUE(grid->IsBlocked());
    EXPECT_EQ(grid->GeneraRigheVuoti(), 0);
    EXPECT_TRUE(Rows(grid).empty());
    ASSERT_TRUE(quota->SaveRecord()) << quota->GetMessages()->ToString();
    EXPECT_THAT(quota->GetMessages()->ToString(),
                ::testing::HasSubstr("LA GRIGLIA VUOTI NON VERRA' AGGIORNATA"));
    EXPECT_TRUE(Query("SELECT * FROM QV_SaleEmptyMovDetail").empty());
}

// Goes through the exported C function and the document's context handle, not through the grid's
// method. Customer and contact are both filled, so the flag alone explains the change from C1 to
// P9.
TEST_F(CDQuotaGrigliaVuotiTest, TheCustomerByNameIsTheContactWhenTheQuotationIsMadeOutToOne) {
    CDQuotaGrigliaVuoti* grid = NewQuota(nullptr, "", 0);
    ASSERT_NE(grid, nullptr);
    quota->GetHeader()->Contact = "P9";
    const struct {
        bool toContact;
        const char* customer;
    } cases[] = {{false, "C1"}, {true, "P9"}};
    for (const auto& c : cases) {
        quota->GetHeader()->ToContact = c.toContact;
        TbString text =
            __CDQuotaGrigliaVuoti_RitornaCustomer(AfxGetMainWindow(), quota->GetContextHandle());
        EXPECT_EQ(TbStringToStd(text), c.customer);
        TbStringFree(text);
    }
    CAbstractFormDoc* order = manager().RunDocument(kSaleOrders, "BackGround");
    // Two contexts that must fail alike: no document at all, and an order, which has an empties
    // grid but not the quotation's.
    for (const TbHandle context : {TbHandle(0), order->GetContextHandle()}) {
        EXPECT_EQ(__CDQuotaGrigliaVuoti_RitornaCustomer(AfxGetMainWindow(), context), nullptr);
        EXPECT_STREQ(TbGetLastError(), "Invalid context object: CDQuotaGrigliaVuoti");
    }
}

// Where the two grids part: only packs move a quotation line's base quantity.
TEST_F(CDQuotaGrigliaVuotiTest, TheBaseQuantityFollowsThePacksOnlyWhenPacksAreManaged) {
    // The line starts at 1 PZ with 2 packs of CT. With packs managed the quantity becomes 48,
    // which makes 24 PZ to the CT; with packs off it stays 1, and pallet management on its own
    // does not change that.
    const struct {
        bool packs;
        bool pallets;
        double qty;
    } cases[] = {{false, false, 1}, {true, false, 48}, {false, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.packs) + std::to_string(c.pallets));
        // The parameters are set before the quotation is opened, and all documents are closed at
        // the end of the round, so no case works on a document opened under another's settings.
        SetParameter("PacksUoMMoviment", DbValue(c.packs ? "1" : "0"));
        SetParameter("PalletManagement", DbValue(c.pallets ? "1" : "0"));
        CDQuotaGrigliaVuoti* grid = NewQuota("BEER", "PZ", 1, "CT", 2);
        // Set in all three cases, which leaves the two parameters as the only difference between
        // them.
        AddOnOf(LineAt(0))->IsPacksAuto = true;
        grid->CalcolaQtaVuoti(LineAt(0));
        EXPECT_DOUBLE_EQ(LineAt(0)->Qty, c.qty);
        manager().CloseAllDocuments();
    }
}

// The two grid kinds side by side.
TEST(OrdQuotaGridKindTest, TheKindsDifferAsTheDocumentsDo) {
    // The expected values are written out here, so a change to either kind has to be repeated in
    // this table. The quotation's quantity control, 10098, is also among the ids mapped in the
    // CDQuotaGrigliaVuoti constructor.
    const hubparts::OrdQuotaGridKind& order = hubparts::SaleOrderGridKind();
    const hubparts::OrdQuotaGridKind& quota = hubparts::CustQuotaGridKind();
    const struct {
        const hubparts::OrdQuotaGridKind& kind;
        std::uint32_t docType;
        const char* tabManager;
        int tabArgument;
        const char* bodyEdit;
        unsigned tabManagerId, bodyEditId, quantityId;
        // These three flags are on for orders and off for quotations.
        bool netGoodsStatus3, withPallets, cashReceipt;
    } cases[] = {
        {order, 6684673, "CSaleOrdTabManager", 5824, "CSalesOrderBodyEditRows", 14645, 14950, 14888,
         true, true, true},
        {quota, 6684675, "CCustQuotaTabManager", 5196, "CCustQuotaBodyEditRows", 10077, 40257,
         10098, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.className);
        EXPECT_EQ(c.kind.docType, c.docType);
        EXPECT_STREQ(c.kind.tabManager, c.tabManager);
        EXPECT_EQ(c.kind.tabArgument, c.tabArgument);
        EXPECT_STREQ(c.kind.bodyEdit, c.bodyEdit);
        EXPECT_EQ(c.kind.tabManagerId, c.tabManagerId);
        EXPECT_EQ(c.kind.bodyEditId, c.bodyEditId);
        EXPECT_EQ(c.kind.quantityControlId, c.quantityId);
        EXPECT_EQ(c.kind.netGoodsStatus3, c.netGoodsStatus3);
        EXPECT_EQ(c.kind.baseQuantityWithPallets, c.withPallets);
        EXPECT_EQ(c.kind.skipWhenCashReceipt, c.cashReceipt);
    }
}

// As a sales document's grid, both bring the pallets of a line whose units move no container
// (the rebuild cases of each grid show the rows).
TEST(OrdQuotaGridKindTest, OrdersAndQuotationsBringThePalletsOfALineWithoutContainer) {
    // Unlike the three flags in the table above, this one is the same for both kinds.
    EXPECT_TRUE(hubparts::SaleOrderGridKind().palletsWithoutContainer);
    EXPECT_TRUE(hubparts::CustQuotaGridKind().palletsWithoutContainer);
}

}  // namespace
