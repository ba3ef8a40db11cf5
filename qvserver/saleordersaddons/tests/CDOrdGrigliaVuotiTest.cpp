// The sale order's empties grid: attached to orders only, stored under the order's type, rebuilt
// from the lines, frozen once the order has moved on, taking over a loaded quotation's manual
// empties and excise, the line calculations and the customer by name.
#include <thread>

#include "OrdQuotaFixture.h"
#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/TCustQuotasDetail.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "qvserver/dbl/TCustQuotasDetailAddOn.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/saleordersaddons/CDOrdGrigliaVuoti.h"
#include "qvserver/saleordersaddons/FunctionsByName.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/CClientDocArray.h"
#include "tbwoormviewer/FunctionExport.h"

using hubsaleordershooks::CDOrdGrigliaVuoti;

// The host's cash receipt, known to the grid by its class name alone.
class DCashReceipt : public CAbstractFormDoc {
    DECLARE_DYNAMIC(DCashReceipt)
};
IMPLEMENT_DYNAMIC(DCashReceipt, CAbstractFormDoc)

namespace {

// One order line to enter. The defaults mean no packs unit, no pallets and no reference, so a case
// spells out only what it is about.
struct L {
    const char* item;
    const char* uom;
    double qty;
    const char* packsUoM = "";
    double packs = 0;
    const char* pallet = "";
    double palletNo = 0;
    std::int32_t refDocId = 0;
    int refLine = 0;
};

// docIdRef and lineRef are compared only in the cases that divide the empties by reference.
struct ExpectedRow {
    const char* empty;
    double delivered;
    std::int32_t docIdRef;
    int lineRef;
};

// NewOrder leaves the opened document in `order`, and AddLine and LineAt work on that one, so
// NewOrder has to come first in each test.
class CDOrdGrigliaVuotiTest : public OrdQuotaFixture {
protected:
    CDOrdGrigliaVuotiTest() : OrdQuotaFixture("HubSaleOrdersHooks") {}

    // Opens an order in the background, starts a new record for customer C1 and enters the lines
    // without saving. The result is null when the document does not open or carries no order grid,
    // so the tests check it before use.
    CDOrdGrigliaVuoti* NewOrder(const std::vector<L>& lines, CAbstractFormDoc* caller = nullptr) {
        order = dynamic_cast<erp::DSalesOrder*>(
            manager().RunDocument(kSaleOrders, "BackGround", caller));
        EXPECT_NE(order, nullptr);
        if (!order) return nullptr;
        EXPECT_TRUE(order->NewRecord());
        order->GetHeader()->OrderDate = DataDate(10, 3, 2026);
        order->GetHeader()->CustSupp = "C1";
        for (const L& l : lines) AddLine(l);
        return dynamic_cast<CDOrdGrigliaVuoti*>(GridOf(order));
    }
    erp::TSaleOrdDetails* AddLine(const L& l) {
        auto* line = dynamic_cast<erp::TSaleOrdDetails*>(order->GetLinesDBT()->AddRecord());
        line->Item = l.item;
        line->Qty = l.qty;
        // The host's item handling runs before the unit, packs and reference are written, so
        // whatever it may fill in there gives way to the case's own values.
        order->DoItemChanged(line);
        line->UoM = l.uom;
        line->PacksUoM = l.packsUoM;
        line->Packs = l.packs;
        line->ReferenceDocId = l.refDocId;
        line->ReferenceLine = l.refLine;
        AddOnOf(line)->Pallet = l.pallet;
        AddOnOf(line)->PalletNo = l.palletNo;
        return line;
    }
    erp::TSaleOrdDetails* LineAt(int i) const { return order->GetLinesDBT()->GetLine(i); }

    erp::DSalesOrder* order = nullptr;
};

// Each kind of document is opened with both templates, and the quotation is included because its
// grid shares a base class with the order's but must not be the order's.
TEST_F(CDOrdGrigliaVuotiTest, OnlySaleOrdersGetTheOrderGridWithOrWithoutAWindow) {
    const struct {
        const char* ns;
        int grids;
    } cases[] = {{kSaleOrders, 1}, {kCustQuotas, 0}, {kDeliveryNotes, 0}};
    for (const auto& c : cases) {
        for (const char* templateName : {"BackGround", "Default"}) {
            SCOPED_TRACE(std::string(c.ns) + " " + templateName);
            CAbstractFormDoc* document = manager().RunDocument(c.ns, templateName);
            ASSERT_NE(document, nullptr);
            int grids = 0;
            // Counted over all client documents instead of taking the first match, so a grid
            // attached twice would show as 2.
            for (int i = 0; i < document->GetClientDocs()->GetSize(); ++i)
                if (document->GetClientDocs()->GetAt(i)->IsKindOf(RUNTIME_CLASS(CDOrdGrigliaVuoti)))
                    ++grids;
            EXPECT_EQ(grids, c.grids);
            // Name and namespace are checked only where a grid is found; a missing one has already
            // failed the count above.
            if (Grid* grid = GridOf(document)) {
                EXPECT_EQ(grid->GetName(), "CDOrdGrigliaVuoti");
                EXPECT_EQ(grid->GetNamespace().ToString(),
                          "Library.Calicore.QVServer.SaleOrdersAddOns");
            }
        }
    }
}

TEST_F(CDOrdGrigliaVuotiTest, TheGridIsStoredUnderTheOrderTypeAndReadBack) {
    CDOrdGrigliaVuoti* grid = NewOrder({{"BEER", "CT", 5}, {"BEER", "KG", 2}});
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
    const DataLng id = order->GetHeader()->SaleOrdId;
    // A single header row is expected, carrying the order's id and type.
    EXPECT_EQ(Query("SELECT Document_Id, DocType FROM QV_SaleEmptyMov"),
              (std::vector<std::vector<DbValue>>{
                  {DbValue(static_cast<long long>(id)), DbValue(6684673LL)}}));
    // In this setup 5 CT of BEER stand for 5 crates and 2 KG for 2 kegs, numbered in the order of
    // the lines.
    EXPECT_EQ(
        Query("SELECT Line, Empty, DeliveredQty, DocType, Customer FROM "
              "QV_SaleEmptyMovDetail ORDER BY Line"),
        (std::vector<std::vector<DbValue>>{
            {DbValue(1LL), DbValue("CRATE"), DbValue(5.0), DbValue(6684673LL), DbValue("C1")},
            {DbValue(2LL), DbValue("KEG"), DbValue(2.0), DbValue(6684673LL), DbValue("C1")}}));
    // A sales document of the same id keeps its own grid.
    EXPECT_EQ(grid->RitornaDocType().GetValue(), 6684673u);

    // With every document closed, the rows checked next must come from the database and not from
    // the grid that saved them.
    manager().CloseAllDocuments();
    auto* again = dynamic_cast<erp::DSalesOrder*>(manager().RunDocument(kSaleOrders, "BackGround"));
    ASSERT_NE(again, nullptr);
    // The id is the key BrowseRecord looks the order up by, so it is set first.
    again->GetHeader()->SaleOrdId = id;
    ASSERT_TRUE(again->BrowseRecord());
    const std::vector<Row*> rows = Rows(GridOf(again));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Empty.GetString(), "CRATE");
    EXPECT_DOUBLE_EQ(rows[1]->TotalDeliveredQty, 2.0);
}

TEST_F(CDOrdGrigliaVuotiTest, TheRowsAreRebuiltFromTheOrderLines) {
    struct Case {
        const char* name;
        bool packsUoM;
        bool baseUoM;
        bool pallets;
        bool division;
        std::vector<L> lines;
        std::vector<ExpectedRow> rows;
    };
    // Two cases traced: 48 PZ packed as 2 CT give 2 crates when only the packs unit counts. With
    // both units enabled, 3 KG packed as 2 CT give 3 kegs and no crate, because the line's own
    // unit already has a container.
    const Case cases[] = {
        {"the line's unit stands for a crate",
         false,
         true,
         false,
         false,
         {{"BEER", "CT", 5}},
         {{"CRATE", 5, 0, 1}}},
        {"the packs unit gives the packs",
         true,
         false,
         false,
         false,
         {{"BEER", "PZ", 48, "CT", 2}},
         {{"CRATE", 2, 0, 1}}},
        {"the base unit wins over the packs unit",
         true,
         true,
         false,
         false,
         {{"BEER", "KG", 3, "CT", 2}},
         {{"KEG", 3, 0, 1}}},
        {"pallets add the pallet's container",
         false,
         true,
         true,
         false,
         {{"BEER", "CT", 6, "", 0, "PAL", 2}},
         {{"CRATE", 6, 0, 1}, {"PALLET", 2, 0, 1}}},
        {"a pallet unit the item has not adds nothing",
         false,
         true,
         true,
         false,
         {{"BEER", "CT", 6, "", 0, "NOPE", 2}},
         {{"CRATE", 6, 0, 1}}},
        {"pallets count without a container of the line's unit",
         false,
         true,
         true,
         false,
         {{"BEER", "PZ", 6, "", 0, "PAL", 1}},
         {{"PALLET", 1, 0, 1}}},
        {"divided by reference: an empty reference line is the line's own",
         false,
         true,
         false,
         true,
         {{"BEER", "CT", 1, "", 0, "", 0, 77, 0}, {"BEER", "CT", 2, "", 0, "", 0, 78, 5}},
         {{"CRATE", 1, 77, 1}, {"CRATE", 2, 78, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four parameters are written for each case, so none inherits a setting from the case
        // before it.
        SetParameter("PacksUoMMoviment", DbValue(c.packsUoM ? "1" : "0"));
        SetParameter("BaseUoMMoviment", DbValue(c.baseUoM ? "1" : "0"));
        SetParameter("PalletManagement", DbValue(c.pallets ? "1" : "0"));
        SetParameter("IsEmptyDivision", DbValue(c.division ? "1" : "0"));
        CDOrdGrigliaVuoti* grid = NewOrder(c.lines);
        ASSERT_NE(grid, nullptr);
        // The rebuild is called directly, without a save; 1 means it was carried out.
        ASSERT_EQ(grid->GeneraRigheVuoti(), 1);
        const std::vector<Row*> rows = Rows(grid);
        // Asserted, not just expected, because the loop below indexes c.rows by the grid's row
        // count.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->Empty.GetString(), c.rows[i].empty) << i;
            EXPECT_DOUBLE_EQ(rows[i]->DeliveredQty, c.rows[i].delivered) << i;
            EXPECT_TRUE(rows[i]->IsAutomatic) << i;
            if (c.division) {
                EXPECT_EQ(static_cast<std::int32_t>(rows[i]->DocIdRef), c.rows[i].docIdRef) << i;
                EXPECT_EQ(static_cast<int>(rows[i]->LineRef), c.rows[i].lineRef) << i;
            }
        }
        // The next case needs a fresh order, opened after its parameters have been written.
        manager().CloseAllDocuments();
    }
}

// Either flag alone has to freeze the grid, so each gets an order of its own that is first saved
// normally with 5 crates.
TEST_F(CDOrdGrigliaVuotiTest, AnOrderThatMovedOnKeepsItsGridAndSaysSoOnSave) {
    for (const char* flag : {"Delivered", "Invoiced"}) {
        SCOPED_TRACE(flag);
        CDOrdGrigliaVuoti* grid = NewOrder({{"BEER", "CT", 5}});
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
        const DataLng id = order->GetHeader()->SaleOrdId;
        // Written straight to the table, so the order must be browsed again before its header,
        // which IsBlocked reads, shows the flag.
        company.GetConnection().Execute(
            std::string("UPDATE ERP_SalesOrder SET ") + flag + " = '1' WHERE SaleOrdId = ?",
            {DbValue(static_cast<long long>(id))});
        ASSERT_TRUE(order->BrowseRecord());
        ASSERT_TRUE(order->EditRecord());
        // Entering edit mode on a blocked order has to lock both totals and the rows.
        EXPECT_TRUE(grid->GetTestaVuoti()->DepositTotAmount.IsReadOnly());
        EXPECT_TRUE(grid->GetTestaVuoti()->MarketListTotAmount.IsReadOnly());
        EXPECT_TRUE(grid->GetDBTRigheVuoti()->IsReadOnly());
        // A rebuild from the changed line would store 9 kegs; finding the 5 crates again at the
        // end shows that none took place.
        LineAt(0)->Qty = 9;
        LineAt(0)->UoM = "KG";
        // Emptied so that the notice found below can only come from the save that follows.
        order->GetMessages()->ClearMessages(false);
        ASSERT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
        // The save succeeds although the grid was not rebuilt: being blocked concerns the empties,
        // not the order.
        EXPECT_EQ(grid->GetRigheGenerate(), 0);
        const std::string messages = order->GetMessages()->ToString();
        EXPECT_THAT(messages, ::testing::HasSubstr(std::string(64, '=')));
        EXPECT_THAT(messages, ::testing::HasSubstr("Il documento è già inserito in un passaggio "
                                                   "successivo del ciclo attivo"));
        EXPECT_THAT(messages, ::testing::HasSubstr("LA GRIGLIA VUOTI NON VERRA' AGGIORNATA"));
        EXPECT_EQ(
            Query("SELECT Empty, DeliveredQty FROM QV_SaleEmptyMovDetail WHERE Document_Id = " +
                  std::to_string(static_cast<long long>(id))),
            (std::vector<std::vector<DbValue>>{{DbValue("CRATE"), DbValue(5.0)}}));
        manager().CloseAllDocuments();
    }
}

TEST_F(CDOrdGrigliaVuotiTest, AnOrderOfTheCashReceiptCountsItsRebuildAsDoneAndChangesNothing) {
    DCashReceipt receipt;
    // The caller is what sets this order apart: the same line in an ordinary order gives 5 crates.
    CDOrdGrigliaVuoti* grid = NewOrder({{"BEER", "CT", 5}}, &receipt);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GeneraRigheVuoti(), 1);
    EXPECT_TRUE(Rows(grid).empty());
    ASSERT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
    // No notice is due here, unlike for a delivered or invoiced order, because the rebuild counts
    // as done.
    EXPECT_THAT(order->GetMessages()->ToString(),
                ::testing::Not(::testing::HasSubstr("LA GRIGLIA VUOTI")));
    EXPECT_TRUE(Query("SELECT * FROM QV_SaleEmptyMovDetail").empty());
}

TEST_F(CDOrdGrigliaVuotiTest, ALoadedQuotationHandsOverItsManualEmptiesAndItsExcise) {
    SetParameter("IsInlandDuty", DbValue("1"));
    // The item's own excise differs from the quotation line's typed values, so the checks can tell
    // which of the two the order took.
    Excise("BEER", 0.5, 0.1, 0.2, 0.3);
    // Quotation 40: a line of sub-id 7 whose excise was typed, a manual row and an automatic one.
    erp::TCustQuotasDetail quotaLine;
    quotaLine.CustQuotaId = 40;
    quotaLine.Line = 1;
    // Together with quotation id 40 this is the key the order line repeats in CustQuotaId and
    // CustQuotaSubId.
    quotaLine.SubId = 7;
    quotaLine.Item = "BEER";
    auto* quotaAddOn = AddOnFieldsOf<hubtables::TCustQuotasDetailAddOn>(&quotaLine);
    ASSERT_NE(quotaAddOn, nullptr);
    quotaAddOn->InlandDuty = 0.9;
    quotaAddOn->MarkState = 0.8;
    quotaAddOn->Conai = 0.7;
    quotaAddOn->Transport = 0.6;
    Insert(quotaLine);
    // Apart from line number and container the two rows differ only in the automatic flag, so only
    // that flag can explain why KEG arrives and CRATE does not.
    for (const auto& [line, automatic, empty] :
         {std::tuple{1, true, "CRATE"}, std::tuple{2, false, "KEG"}}) {
        Row row;
        row.Document_Id = 40;
        // Has to be the quotation type that RiportaVuotiManuali filters on, or the rows would not
        // be found for id 40.
        row.DocType = DataEnum(6684675u);
        row.Line = line;
        row.IsAutomatic = automatic;
        row.Empty = empty;
        row.ManualDeliveredQty = 4;
        row.TotalDeliveredQty = 4;
        row.DepositValue = 10;
        // 4 delivered at a deposit of 10 make 40, the deposit total expected once the row has
        // reached the order.
        row.DepositTaxAmount = 40;
        row.IsDeposit = true;
        Insert(row);
    }

    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "without the message" : "with the message");
        SetParameter("DisableImportMsg", DbValue(quiet ? "1" : "0"));
        CDOrdGrigliaVuoti* grid = NewOrder({});
        ASSERT_NE(grid, nullptr);
        // A single row with no container is the only row an untouched grid has.
        grid->GetDBTRigheVuoti()->AddRecord();
        // A PZ of BEER has no container of its own, so the recalculation adds no automatic row and
        // the copied one stands alone.
        erp::TSaleOrdDetails* line = AddLine({"BEER", "PZ", 1});
        line->CustQuotaId = 40;
        line->CustQuotaSubId = 7;
        MessageBoxScript boxes;
        // The box is scripted only for the round in which DisableImportMsg is off.
        if (!quiet) boxes.Expect("Aggiornata la situazione vuoti.", IDOK);
        // Sent straight to the grid, so the takeover is finished when the checks run. In use
        // CDSaleOrdLoaders posts the command to the order's frame instead.
        AfxSendCommand(grid, hubsaleordershooks::ID_RICALCOLO_IMPORTAZIONE_OFFERTE);
        const std::vector<Row*> rows = Rows(grid);
        ASSERT_EQ(rows.size(), 1u);
        // The one row left is the manual KEG: the blank placeholder was removed first, and the row
        // now carries the order's type in place of the quotation's.
        EXPECT_EQ(rows[0]->Empty.GetString(), "KEG");
        EXPECT_FALSE(rows[0]->IsAutomatic);
        EXPECT_EQ(rows[0]->DocType.GetValue(), 6684673u);
        EXPECT_DOUBLE_EQ(rows[0]->ManualDeliveredQty, 4);
        // The total includes the copied row because CalcolaTotaliVuoti runs after the copy.
        EXPECT_DOUBLE_EQ(grid->GetTestaVuoti()->DepositTotAmount, 40);
        EXPECT_DOUBLE_EQ(AddOnOf(line)->InlandDuty, 0.9);
        EXPECT_DOUBLE_EQ(AddOnOf(line)->Transport, 0.6);
        // A later recalculation takes the order line's values as they stand.
        AddOnOf(line)->InlandDuty = 0.4;
        AfxSendCommand(grid, 35235);
        // 0.4 is neither the quotation's 0.9 nor the item's 0.5, so finding it again shows that
        // the recalculation fetched the value from neither.
        EXPECT_DOUBLE_EQ(AddOnOf(line)->InlandDuty, 0.4);
        manager().CloseAllDocuments();
    }
}

TEST_F(CDOrdGrigliaVuotiTest, APalletUnitCountsThePalletsOfTheLinePacks) {
    SetParameter("PalletManagement", DbValue("1"));
    // The PAL figures fit 3 packs to a pallet, rounded up: 7 packs need 3 pallets, 6 need 2, and a
    // single pack still takes 1. A unit the item does not have gives 0. BAD leaves the count of 5
    // the line started with and adds a message.
    const struct {
        const char* pallet;
        double packs;
        double pallets;
        bool message;
    } cases[] = {{"PAL", 7, 3, false},
                 {"PAL", 6, 2, false},
                 {"PAL", 1, 1, false},
                 {"NOPE", 6, 0, false},
                 {"BAD", 6, 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pallet) + " " + std::to_string(c.packs));
        CDOrdGrigliaVuoti* grid = NewOrder({{"BEER", "PZ", 1, "CT", c.packs, c.pallet, 5}});
        ASSERT_NE(grid, nullptr);
        // Set in each case, so the differing results come from the pallet unit and the packs
        // alone.
        AddOnOf(LineAt(0))->IsPalletAuto = true;
        MessageBoxScript boxes;
        grid->DoCodicePedana(LineAt(0));
        EXPECT_DOUBLE_EQ(AddOnOf(LineAt(0))->PalletNo, c.pallets);
        // Older messages are dropped before the pending commands are pumped, so the search for
        // \"Pedana\" sees only what those commands add.
        order->GetMessages()->ClearMessages(false);
        CCommandBus::Get().Pump();
        EXPECT_EQ(order->GetMessages()->ToString().find("Pedana") != std::string::npos, c.message);
        manager().CloseAllDocuments();
    }
}

TEST_F(CDOrdGrigliaVuotiTest, TheItemsExciseReplacesTheLinesOrClearsIt) {
    Excise("BEER", 0.5, 0.1, 0.2, 0.3);
    // RESO has no excise entered in this test, so its line must end at 0 for all four values.
    const struct {
        const char* item;
        double duty;
        double mark;
        double conai;
        double transport;
    } cases[] = {{"BEER", 0.5, 0.1, 0.2, 0.3}, {"RESO", 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        CDOrdGrigliaVuoti* grid = NewOrder({{c.item, "PZ", 1}});
        hubtables::TSaleLineAddOn* addOn = AddOnOf(LineAt(0));
        // 9.0 matches no expected result, so a value the method failed to write would be noticed.
        addOn->InlandDuty = addOn->MarkState = addOn->Conai = addOn->Transport = 9.0;
        grid->CaricaDatiAccisa(LineAt(0));
        EXPECT_DOUBLE_EQ(addOn->InlandDuty, c.duty);
        EXPECT_DOUBLE_EQ(addOn->MarkState, c.mark);
        EXPECT_DOUBLE_EQ(addOn->Conai, c.conai);
        EXPECT_DOUBLE_EQ(addOn->Transport, c.transport);
        manager().CloseAllDocuments();
    }
}

TEST_F(CDOrdGrigliaVuotiTest, TheBaseQuantityFollowsThePacksWhenPacksOrPalletsAreManaged) {
    // 2 CT of BEER hold 48 PZ, 24 each. Either parameter alone replaces the typed quantity of 1
    // with 48; with both off it stays 1.
    const struct {
        bool packs;
        bool pallets;
        double qty;
    } cases[] = {{false, false, 1}, {true, false, 48}, {false, true, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.packs) + std::to_string(c.pallets));
        SetParameter("PacksUoMMoviment", DbValue(c.packs ? "1" : "0"));
        SetParameter("PalletManagement", DbValue(c.pallets ? "1" : "0"));
        CDOrdGrigliaVuoti* grid = NewOrder({{"BEER", "PZ", 1, "CT", 2}});
        // The flag is on in all three cases, which leaves the parameters as the only difference.
        AddOnOf(LineAt(0))->IsPacksAuto = true;
        grid->CalcolaQtaVuoti(LineAt(0));
        EXPECT_DOUBLE_EQ(LineAt(0)->Qty, c.qty);
        manager().CloseAllDocuments();
    }
}

TEST_F(CDOrdGrigliaVuotiTest, TheCustomerByNameIsTheOrdersAndOtherContextsAreRefused) {
    NewOrder({});
    ASSERT_NE(order, nullptr);
    TbString customer =
        __CDOrdGrigliaVuoti_RitornaCustomer(AfxGetMainWindow(), order->GetContextHandle());
    EXPECT_EQ(TbStringToStd(customer), "C1");
    // The returned string belongs to the caller, so each successful call is paired with a
    // TbStringFree.
    TbStringFree(customer);

    CAbstractFormDoc* note = manager().RunDocument(kDeliveryNotes, "BackGround");
    // Three kinds of unusable context must end the same way: a zero handle, a real document
    // without the order grid, and an arbitrary number. Each gives null and the error text, and no
    // exception crosses the C boundary.
    for (const TbHandle context : {TbHandle(0), note->GetContextHandle(), TbHandle(12345)}) {
        EXPECT_EQ(__CDOrdGrigliaVuoti_RitornaCustomer(AfxGetMainWindow(), context), nullptr);
        EXPECT_STREQ(TbGetLastError(), "Invalid context object: CDOrdGrigliaVuoti");
    }

    // From another thread the grid is read on the UI thread.
    AfxSetUiThread();
    std::string fromThread;
    std::thread caller([&] {
        TbString text = __CDOrdGrigliaVuoti_RitornaCustomer(0, order->GetContextHandle());
        fromThread = TbStringToStd(text);
        TbStringFree(text);
    });
    // The other thread waits for its call to be run here, so calls are served before the join;
    // joining first would leave both threads waiting. The loop stops once a call has run, or after
    // 100 waits of 50 ms, about 5 seconds.
    for (int i = 0; i < 100 && AfxRunPendingCalls(std::chrono::milliseconds(50)) == 0; ++i) {
    }
    // The join also makes it correct to read fromThread below, since the other thread has finished
    // writing it.
    caller.join();
    AfxResetUiThread();
    EXPECT_EQ(fromThread, "C1");
}

}  // namespace
