// The purchase empties grid on a return to a supplier: the rebuild from the return's lines
// (packs and base units, pallets, the return item), the summarised return, the context flags,
// and the save.
#include <map>
#include <string>
#include <vector>

#include "PurchaseGridFixture.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocSummary.h"
#include "erp/sales/UpdateMngSaleDoc.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CUpdateManager.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"
#include "vodezazeduvaz/purchasesaddons/CDReturnSupp.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace {

using ::testing::HasSubstr;
using StoredRows = std::vector<std::vector<DbValue>>;

// Drives a return to a supplier through the calculations hooked onto it and compares the outcome
// with worked figures. A test usually opens a background document with its lines, asks it for its
// empties grid, runs one calculation or save, then reads back the grid rows, the line with its
// add-on fields, the messages or the stored tables. Purchase parameters are written before the
// document opens. Tests that need the tabs run the document with its form instead. Loops over
// cases close their documents at the end of a pass, so no pointer to a document, line or grid
// outlives it.
class ReturnSuppTest : public EmptiesGridFixture<cratespurchaseshooks::CDReturnSupp> {
protected:
    using Row = cratestables::TGrigliaVuotiAcqDetail;
    using Line = PurchaseGridFixture::Line;
    using GridLine = hubparts::GridLine;

    ReturnSuppTest() : EmptiesGridFixture("CratesPurchasesHooks") {}

    void SetUp() override {
        EmptiesGridFixture::SetUp();
        purchasegrid::MasterData();
    }
    // The column name is joined into the statement because a placeholder can only stand for a
    // value. There is no WHERE, so the setting lands on whatever rows the table holds, and it
    // needs at least one to have an effect.
    void SetPurchaseParameter(const std::string& column, const DbValue& value) {
        company.GetConnection().Execute("UPDATE QV_PurchaseDefault SET " + column + " = ?",
                                        {value});
    }

    // Gives nullptr when the document cannot be run, is of another class or refuses a new record,
    // so callers assert on it before going on. The supplier is set before the lines are added, and
    // an empty list leaves a document with only its header filled.
    erp::DReturnToSupplier* OpenReturn(const std::vector<Line>& lines) {
        ADMObj* adm = manager().RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj, "BackGround",
                                               "ERP.Sales.Documents.ReturnToSupplier");
        auto* document = adm ? dynamic_cast<erp::DReturnToSupplier*>(adm->GetDocument()) : nullptr;
        if (!document || !document->ADMNewDocument()) return nullptr;
        document->GetHeader()->CustSupp = "S1";
        for (const Line& l : lines) AddLine(document, l);
        return document;
    }
    // Fills the host's line and, through the add-on record, the pallet columns that the host's
    // line does not have. The unit value of 1 is a filler, and the pricing tests overwrite it.
    // Derived figures are worked out later, when a test calls the calculation it is about.
    static erp::TSaleDocDetail* AddLine(erp::DReturnToSupplier* document, const Line& l) {
        erp::TSaleDocDetail* line = document->AddaLine();
        line->Item = l.item;
        line->UoM = l.uom;
        line->Qty = l.qty;
        line->PacksUoM = l.packsUoM;
        line->Packs = l.packs;
        line->UnitValue = 1.0;
        auto* addOn = AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line);
        addOn->Pallet = l.pallet;
        addOn->PalletNo = l.palletNo;
        return line;
    }
    GridLine LineView(erp::DReturnToSupplier* document, erp::TSaleDocDetail& line) {
        return GridOf(document)->LineOf(line);
    }
    // Container: returned quantity, for the automatic rows.
    static std::map<std::string, double> Returned(Grid* grid) {
        // Keyed by container, so comparisons do not depend on the order in which the grid made its
        // rows.
        std::map<std::string, double> rows;
        for (int i = 0; i < grid->GetRowCount(); ++i) {
            const Row* row = grid->GetGrigliaVuotiAcqDetail(i);
            // Checked on manual rows as well as automatic ones, so every test that reads the grid
            // through here also proves that the return delivers nothing.
            EXPECT_DOUBLE_EQ(row->DeliveredQty, 0.0) << row->Empty.GetString();
            if (row->IsAutomatic) rows[row->Empty.GetString()] = row->ReturnedQty;
        }
        return rows;
    }
};

TEST_F(ReturnSuppTest, EachStepBringsItsOwnContainerWithItsOwnQuantity) {
    // Lets the line's base unit bring containers too. With it, 3 KG packed as 2 CT give 3 kegs;
    // the next test runs the same line without it and gets 2 crates.
    SetPurchaseParameter("BaseUoMMoviment", 1LL);
    const struct {
        const char* name;
        Line line;
        std::map<std::string, double> returned;
    } cases[] = {
        {"only the packs' unit is the item's", {"BEER", "PZ", 24, "CT", 2}, {{"CRATE", 2}}},
        {"both units associated: the base unit wins", {"BEER", "KG", 3, "CT", 2}, {{"KEG", 3}}},
        {"the base unit without a container keeps the packs' container and quantity",
         {"BEER", "NOPAL", 1, "CT", 2},
         {{"CRATE", 2}}},
        {"the packs' unit without a container: the base unit's",
         {"BEER", "CT", 5, "NOPAL", 1},
         {{"CRATE", 5}}},
        // Bottles go in the crates of the cases that hold them: 24 to 2 crates.
        {"neither unit has a container of its own", {"BEER", "PZ", 24, "NOPAL", 1}, {{"CRATE", 2}}},
        {"a bill on the base unit", {"BEER", "MIX", 1, "PZ", 72}, {{"CRATE", 6}, {"KEG", 1}}},
        {"pallets bring their own container",
         {"BEER", "PZ", 240, "CT", 20, "PAL", 2},
         {{"CRATE", 20}, {"PALLET", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        erp::DReturnToSupplier* document = OpenReturn({c.line});
        ASSERT_NE(document, nullptr);
        Grid* grid = GridOf(document);
        ASSERT_NE(grid, nullptr);
        // The rebuild has to report success before the rows are read, as it also answers false
        // when it leaves the grid as it was, which the summarised return below relies on.
        ASSERT_TRUE(grid->GeneraRigheVuoti());
        EXPECT_EQ(Returned(grid), c.returned);
        // Something to post only under an inventory reason.
        EXPECT_FALSE(grid->AlmenoUnVuoto());
        document->GetHeader()->InventoryReason = "RESO";
        EXPECT_EQ(grid->AlmenoUnVuoto(), !c.returned.empty());
        // Or once its goods stand posted.
        document->GetHeader()->InventoryReason.Clear();
        // The reason has just been emptied, so the posted flag alone must bring the answer back to
        // true.
        document->GetHeader()->PostedToInventory = true;
        EXPECT_EQ(grid->AlmenoUnVuoto(), !c.returned.empty());
        manager().CloseAllDocuments();
    }
}

TEST_F(ReturnSuppTest, WithoutTheBaseUnitParameterOnlyThePacksCount) {
    erp::DReturnToSupplier* document = OpenReturn({{"BEER", "KG", 3, "CT", 2}});
    ASSERT_NE(document, nullptr);
    Grid* grid = GridOf(document);
    ASSERT_TRUE(grid->GeneraRigheVuoti());
    // The 3 KG would have given 3 kegs had the base unit counted. Only the 2 CT packs are left to
    // bring a container.
    EXPECT_EQ(Returned(grid), (std::map<std::string, double>{{"CRATE", 2}}));
}

TEST_F(ReturnSuppTest, TheReturnItemsPalletColumnsAreLocked) {
    erp::DReturnToSupplier* document = OpenReturn({{"RESO", "CT", 5, "CT", 5}});
    ASSERT_NE(document, nullptr);
    // The columns are looked at after the rebuild, on the line's own add-on record and not on a
    // grid row.
    ASSERT_TRUE(GridOf(document)->GeneraRigheVuoti());
    auto* addOn =
        AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(document->GetLinesDBT()->GetDetail(0));
    EXPECT_TRUE(addOn->Pallet.IsReadOnly());
    EXPECT_TRUE(addOn->PalletNo.IsReadOnly());
    EXPECT_TRUE(addOn->IsPalletAuto.IsReadOnly());
}

TEST_F(ReturnSuppTest, ASummarisedReturnKeepsItsGridWhateverItsLinesDo) {
    erp::DReturnToSupplier* document = OpenReturn({{"BEER", "PZ", 24, "CT", 2}});
    ASSERT_NE(document, nullptr);
    Grid* grid = GridOf(document);
    ASSERT_TRUE(grid->GeneraRigheVuoti());
    // Set after a first rebuild, so there is a grid of 2 crates to keep. The edits that follow
    // would otherwise lead to 7 crates and a keg.
    document->GetHeader()->Invoiced = true;
    document->GetLinesDBT()->GetDetail(0)->Packs = 7;
    AddLine(document, {"BEER", "KG", 1, "KG", 1});
    EXPECT_FALSE(grid->GeneraRigheVuoti());
    EXPECT_EQ(Returned(grid), (std::map<std::string, double>{{"CRATE", 2}}));
    // Being summarised does not block the save: it succeeds and only leaves notices behind. They
    // are matched word for word, so a change to their text has to be made here too.
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    const std::string messages = document->GetMessages()->ToString();
    for (const char* notice :
         {"================================================================",
          "Il documento è già inserito in un passaggio successivo del ciclo passivo",
          "LA GRIGLIA VUOTI NON VERRA' AGGIORNATA"})
        EXPECT_THAT(messages, HasSubstr(notice));
    // Exactly one stored row with the old quantity, which shows that the save did not rebuild the
    // grid from the changed lines either.
    EXPECT_EQ(Query("SELECT Empty, ReturnedQty FROM QV_PurchaseEmptyMovDetail"),
              (StoredRows{{"CRATE", 2.0}}));
}

TEST_F(ReturnSuppTest, AReturnNeverDeliversAndReturnsOnlyUnderAReturnReason) {
    // Both contexts are switched on in the parameters, so a flag found off on the document was
    // turned off by the return itself and not by the settings.
    SetPurchaseParameter("ContextDelivery", 1LL);
    SetPurchaseParameter("ContextReturn", 1LL);
    for (const char* reason : {"RESV", ""}) {
        SCOPED_TRACE(reason);
        SetPurchaseParameter("ReturnReason", std::string(reason));
        erp::DReturnToSupplier* document = OpenReturn({{"BEER", "PZ", 24, "CT", 2}});
        ASSERT_NE(document, nullptr);
        Grid* grid = GridOf(document);
        const cratestables::TGrigliaVuotiAcq& header = *grid->GetGrigliaVuotiAcq();
        EXPECT_FALSE(header.l_ContextDelivery);
        // Being off is not enough: the flag is also locked, so it cannot be switched on later from
        // the document.
        EXPECT_TRUE(header.l_ContextDelivery.IsAlwaysReadOnly());
        EXPECT_FALSE(header.l_ContextOneWay);
        // The return context needs both its parameter and a return reason: on with "RESV", off
        // with the empty reason although the parameter still asks for it.
        EXPECT_EQ(static_cast<bool>(header.l_ContextReturn), *reason != '\0');
        manager().CloseAllDocuments();
    }
}

TEST_F(ReturnSuppTest, AManualReturnIsDatedTodayAndNetsReturnedMinusDelivered) {
    SetPurchaseParameter("ContextReturn", 1LL);
    for (const char* reason : {"RESV", ""}) {
        SCOPED_TRACE(reason);
        SetPurchaseParameter("ReturnReason", std::string(reason));
        erp::DReturnToSupplier* document = OpenReturn({});
        ASSERT_NE(document, nullptr);
        Grid* grid = GridOf(document);
        auto* row = dynamic_cast<Row*>(grid->GetDBTRighe()->AddRecord());
        // The command sent below names a control and not a row, so the new row has to be the
        // current one by then.
        grid->GetDBTRighe()->SetCurrentRow(grid->GetRowCount() - 1);
        row->Empty = "CRATE";
        row->ManualDeliveredQty = 1;
        row->ManualReturnedQty = 4;
        row->DepositValue = 2.00;
        row->MarketListValue = 1.00;
        // Stands in for the user leaving the returned quantity. The fields above were assigned
        // directly, and this notification is what sets the totals and amounts going.
        EXPECT_TRUE(AfxSendCommand(document, cratespurchaseshooks::IDC_ACQ_MANUAL_RETURNED,
                                   EN_VALUE_CHANGED));
        // The total stays gross at 4 while the amounts use the net 4 - 1 = 3, giving 3 x 2.00 = 6
        // for the deposit and 3 x 1.00 = 3 for the market list. None of them changes with the
        // return reason.
        EXPECT_DOUBLE_EQ(row->TotalReturnedQty, 4);
        EXPECT_DOUBLE_EQ(row->DepositTaxAmount, 6.0);
        EXPECT_DOUBLE_EQ(row->MarketListTaxAmount, 3.0);
        // A literal date, so the expectation holds only while the application date is that day.
        EXPECT_EQ(row->ReturnDate, DataDate(10, 3, 2026));
        EXPECT_EQ(static_cast<bool>(grid->GetGrigliaVuotiAcq()->l_ContextReturn), *reason != '\0');
        manager().CloseAllDocuments();
    }
}

TEST_F(ReturnSuppTest, APalletUnitCountsThePalletsAndWholePalletsThePacks) {
    purchasegrid::Unit("BEER", "P4", 48, 4);
    // Without a container linked to it, the pallet unit would be reported and the count left
    // alone, as the NOPAL test below shows.
    purchasegrid::Association("BEER", "P4", "PALLET");
    const struct {
        double packs;
        bool automatic;
        double pallets;
        // At 4 packs to a P4 pallet, 10 packs need 2.5 pallets, rounded up to 3, and the packs are
        // then filled up to 3 x 4 = 12. 8 packs fit 2 pallets exactly and stay 8, and a single
        // pack still takes a pallet and becomes 4. With the automatic flag off, the count is 1 and
        // the packs stay at 10.
        double packsAfter;
    } cases[] = {{10, true, 3, 12}, {8, true, 2, 8}, {1, true, 1, 4}, {10, false, 1, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.packs) + (c.automatic ? " automatic" : ""));
        erp::DReturnToSupplier* document = OpenReturn({{"BEER", "CT", c.packs, "CT", c.packs}});
        ASSERT_NE(document, nullptr);
        erp::TSaleDocDetail* line = document->GetLinesDBT()->GetDetail(0);
        auto* addOn = AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line);
        addOn->Pallet = "P4";
        addOn->IsPalletAuto = c.automatic;
        // Taken once the pallet fields are filled. The calculation writes through this view into
        // the line and its add-on record, which is where the results are read.
        GridLine view = LineView(document, *line);
        GridOf(document)->LineCalculations().DoCodicePedana(view);
        EXPECT_DOUBLE_EQ(addOn->PalletNo, c.pallets);
        EXPECT_DOUBLE_EQ(line->Packs, c.packsAfter);
        manager().CloseAllDocuments();
    }
}

TEST_F(ReturnSuppTest, TypedPalletsGiveWholePacks) {
    purchasegrid::Unit("BEER", "P25", 30, 2.5);
    erp::DReturnToSupplier* document = OpenReturn({{"BEER", "CT", 0, "CT", 0, "P25", 3}});
    ASSERT_NE(document, nullptr);
    erp::TSaleDocDetail* line = document->GetLinesDBT()->GetDetail(0);
    AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line)->IsPalletAuto = true;
    GridLine view = LineView(document, *line);
    GridOf(document)->LineCalculations().DoNrPedane(view);
    // 3 pallets of 2.5 packs make 7.5, cut down to 7 whole packs. Going from pallets to packs
    // rounds down, whereas going from packs to pallets rounds up.
    EXPECT_DOUBLE_EQ(line->Packs, 7);
}

TEST_F(ReturnSuppTest, APalletUnitWithoutAContainerIsReportedOnceAndKeepsTheCount) {
    erp::DReturnToSupplier* document = OpenReturn({{"BEER", "CT", 23, "CT", 23, "NOPAL", 7}});
    ASSERT_NE(document, nullptr);
    erp::TSaleDocDetail* line = document->GetLinesDBT()->GetDetail(0);
    GridLine view = LineView(document, *line);
    GridOf(document)->LineCalculations().DoCodicePedana(view);
    // Lets queued commands run before the messages are read, so that a warning raised a second
    // time by one of them would be seen.
    CCommandBus::Get().Pump();
    EXPECT_DOUBLE_EQ(AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line)->PalletNo, 7);
    const std::string messages = document->GetMessages()->ToString();
    const std::string warning = "La Pedana selezionata non è legata ad un vuoto";
    const size_t first = messages.find(warning);
    ASSERT_NE(first, std::string::npos) << messages;
    // The second search starts just past the first hit, so the two checks together mean exactly
    // one warning.
    EXPECT_EQ(messages.find(warning, first + 1), std::string::npos) << messages;
}

TEST_F(ReturnSuppTest, ALineSentBackFromAPurchaseTakesItsPalletData) {
    ADMObj* adm = manager().RunADMDocument(erp::ADMPurchaseDocObj::admADMPurchaseDocObj,
                                           "BackGround", "ERP.Purchases.Documents.BillOfLading");
    auto* bill = adm ? dynamic_cast<erp::DPurchaseDoc*>(adm->GetDocument()) : nullptr;
    ASSERT_NE(bill, nullptr);
    ASSERT_TRUE(bill->ADMNewDocument());
    bill->GetHeader()->Supplier = "S1";
    erp::TPurchaseDocDetail* bought = bill->AddaLine();
    bought->Item = "BEER";
    bought->UoM = "PZ";
    bought->Qty = 240;
    bought->PacksUoM = "CT";
    bought->Packs = 20;
    auto* boughtAddOn = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(bought);
    boughtAddOn->Pallet = "PAL";
    boughtAddOn->PalletNo = 2;
    boughtAddOn->IsPalletAuto = true;
    ASSERT_TRUE(bill->ADMSaveDocument()) << bill->GetMessages()->ToString();
    // Copied out before the bill is closed, because its header goes with it. The return's lines
    // need this id to point back at the purchase.
    const DataLng billId = bill->GetHeader()->PurchaseDocId;
    manager().CloseAllDocuments();

    erp::DReturnToSupplier* document =
        OpenReturn({{"BEER", "PZ", 120, "CT", 10}, {"BEER", "PZ", 120, "CT", 10, "", 5}});
    ASSERT_NE(document, nullptr);
    for (int i = 0; i < 2; ++i) {
        erp::TSaleDocDetail* line = document->GetLinesDBT()->GetDetail(i);
        line->PurchaseDocId = billId;
        line->PurchaseDocLine = 1;
    }
    ASSERT_TRUE(GridOf(document)->GeneraRigheVuoti());
    // The first line takes the purchase's count whole, 2, although it sends back 120 of the 240
    // bottles. The second keeps its own 5 and receives just the code and the automatic flag. The
    // grid then adds up 10 + 10 crates and 2 + 5 pallets.
    const struct { double pallets; } expected[] = {{2}, {5}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* addOn =
            AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(document->GetLinesDBT()->GetDetail(i));
        EXPECT_EQ(addOn->Pallet, DataStr("PAL"));
        EXPECT_DOUBLE_EQ(addOn->PalletNo, expected[i].pallets);
        EXPECT_TRUE(addOn->IsPalletAuto);
    }
    EXPECT_EQ(Returned(GridOf(document)),
              (std::map<std::string, double>{{"CRATE", 20}, {"PALLET", 7}}));
}

TEST_F(ReturnSuppTest, TheReturnsFormGetsTheColumnsTheEmptiesTabAndTheSummarisedBox) {
    CAbstractFormDoc* document = manager().RunDocument("ERP.Sales.Documents.ReturnToSupplier");
    ASSERT_NE(document, nullptr);
    CAbstractFormView* view = document->GetFirstView();
    auto* tabs = dynamic_cast<CTabManager*>(view->GetDlgItem(erp::ids::SaleDocTabManager));
    ASSERT_NE(tabs, nullptr);
    // The tab is activated before its dialog is asked for the lines grid.
    ASSERT_TRUE(tabs->Activate(erp::ids::SaleDocLinesTab));
    auto* lines = dynamic_cast<CBodyEdit*>(
        tabs->GetDialog(erp::ids::SaleDocLinesTab)->GetDlgItem(erp::ids::SaleDocLines));
    ASSERT_NE(lines, nullptr);
    using namespace cratespurchaseshooks;
    for (UINT id :
         {IDC_LINE_PACKS_AUTO, IDC_LINE_PALLET_ACQ, IDC_LINE_PALLET_NO_ACQ,
          IDC_LINE_PALLET_AUTO_ACQ, IDC_LINE_NET_GOODS, IDC_LINE_INLAND_DUTY, IDC_LINE_MARK_STATE,
          IDC_LINE_TRANSPORT, IDC_LINE_CONAI, IDC_LINE_PURCHASE_PRICE})
        EXPECT_NE(lines->GetColumn(id), nullptr) << id;
    // Unlike the columns above, this one must not be added to the return's lines.
    EXPECT_EQ(lines->GetColumn(IDC_LINE_PACKS_UOM), nullptr);
    EXPECT_TRUE(tabs->Activate(IDD_GRIGLIA_VUOTI_ACQ));
    EXPECT_NE(view->GetDlgItem(CDReturnSupp::IDC_RIEPILOGATO), nullptr);
}

TEST_F(ReturnSuppTest, ASavedReturnStoresItsGridAsAReturnToSupplier) {
    erp::DReturnToSupplier* document = OpenReturn({{"BEER", "PZ", 24, "CT", 2}});
    ASSERT_NE(document, nullptr);
    // No rebuild is asked for here: the save itself has to generate the rows and store them.
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    // The reason was never set in this test, so it comes from the defaults. The deposit total is
    // positive on a return: 2 crates at 2.00 each.
    EXPECT_EQ(Query("SELECT Document_Id, DocType, ReturnReason, DepositTotAmount "
                    "FROM QV_PurchaseEmptyMov"),
              (StoredRows{{1LL, 6684706LL, "RESV", 4.0}}));
    EXPECT_EQ(Query("SELECT DocType, Supplier, Empty, DeliveredQty, ReturnedQty, "
                    "DepositTaxAmount, IsAutomatic FROM QV_PurchaseEmptyMovDetail"),
              (StoredRows{{6684706LL, "S1", "CRATE", 0.0, 2.0, 4.0, 1LL}}));
}

}  // namespace

namespace {

// The return's lines priced as the user types them and as other libraries ask: the excise of
// the item, the price with excise, and the net for the lines without excise.
TEST_F(ReturnSuppTest, ALinesPriceFollowsItsExciseAndItsSupplier) {
    emptiestest::Excise("BEER");
    purchasegrid::Supplier("EU1", true);
    // For the intra-EU supplier the sale price still carries the 0.38 of excise, but the amount is
    // 2 x 9 = 18. For the item without excise, 9 less 10% is 8.1, and 4 of them make 32.4; with no
    // quantity the price is still worked out and the amount becomes 0.
    const struct {
        const char* name;
        const char* supplier;
        Line line;
        const char* discount;
        double salePrice;
        double amount;
    } cases[] = {
        // 9 + 0.30 + 0.05 + 0.01 + 0.02 a bottle, for 2 bottles.
        {"an excise item", "S1", {"BEER", "PZ", 2}, "", 9.38, 18.76},
        {"an intra-EU supplier's amount leaves the excise out",
         "EU1",
         {"BEER", "PZ", 2},
         "",
         9.38,
         18},
        {"no excise: the net", "S1", {"RESO", "NR", 4}, "10", 8.1, 32.4},
        {"no excise, no quantity: nothing", "S1", {"RESO", "NR", 0}, "10", 8.1, 0},
        {"no excise, intra-EU: still priced", "EU1", {"RESO", "NR", 4}, "", 9, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        erp::DReturnToSupplier* document = OpenReturn({});
        ASSERT_NE(document, nullptr);
        document->GetHeader()->CustSupp = c.supplier;
        erp::TSaleDocDetail* line = AddLine(document, c.line);
        line->UnitValue = 9;
        line->DiscountFormula = c.discount;
        // This 1 and the sale price of 99 match no expected result, so a field that the
        // calculation fails to write makes the case fail.
        line->TaxableAmount = 1;
        auto* addOn = AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line);
        addOn->SalePrice = 99;
        // Loads the item's excise components onto the line first, since the recalculation adds up
        // what it finds there.
        document->FireAction("OnCaricaDatiAccisa", line);
        GridOf(document)->LineCalculations().RicalcolaAccisa(true);
        EXPECT_NEAR(addOn->SalePrice, c.salePrice, 1e-9);
        EXPECT_NEAR(line->TaxableAmount, c.amount, 1e-9);
        // The event prices the line as the recalculation does.
        line->TaxableAmount = 1;
        addOn->SalePrice = 99;
        document->FireAction("OnCalculateCustomAccisa", line);
        EXPECT_NEAR(addOn->SalePrice, c.salePrice, 1e-9);
        manager().CloseAllDocuments();
    }
}

TEST_F(ReturnSuppTest, ALineSentBackTakesTheExciseOfThePurchaseLine) {
    // The item has excise of its own, worth 0.38 a bottle in the test above, so a price of 9.5 can
    // only come from the purchase line's 0.50.
    emptiestest::Excise("BEER");
    erp::DReturnToSupplier* document = OpenReturn({{"BEER", "PZ", 2}});
    ASSERT_NE(document, nullptr);
    erp::TSaleDocDetail* line = document->GetLinesDBT()->GetDetail(0);
    ASSERT_NE(line, nullptr);
    erp::TPurchaseDocDetail source;
    source.PurchaseDocId = 7;
    source.Line = 1;
    AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&source)->InlandDuty = 0.50;
    // The purchase line is stored on its own, without a document around it. The return's line
    // finds it by the document id and line number set below.
    InsertRecord(source);
    line->PurchaseDocId = 7;
    line->PurchaseDocLine = 1;
    line->UnitValue = 9;
    GridOf(document)->LineCalculations().RicalcolaAccisa(true);
    // 9 + 0.50 a bottle, the other components as they were (none).
    EXPECT_NEAR(AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line)->SalePrice, 9.5, 1e-9);
    EXPECT_NEAR(line->TaxableAmount, 19, 1e-9);
}

}  // namespace

namespace {

TEST_F(ReturnSuppTest, TheReturnsExcisePassSkipsNotesReferencesAndDescriptiveLines) {
    const auto& cases = purchasegrid::kExcisePassCases;
    erp::DReturnToSupplier* document = OpenReturn({});
    ASSERT_NE(document, nullptr);
    std::vector<erp::TSaleDocDetail*> lines;
    for (const auto& c : cases) {
        erp::TSaleDocDetail* line = AddLine(document, {"RESO", "NR", 2});
        ASSERT_NE(line, nullptr);
        line->LineType = DataEnum(c.lineType);
        line->UnitValue = 9;
        // A marker that no pricing would produce: lines the pass skips must still show 99
        // afterwards, while priced ones show the unit value of 9.
        AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line)->NetGoods = 99;
        lines.push_back(line);
    }
    GridOf(document)->LineCalculations().RicalcolaAccisa(true);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(DataEnum(cases[i].lineType).GetItemValue());
        EXPECT_DOUBLE_EQ(AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(lines[i])->NetGoods,
                         cases[i].priced ? 9 : 99);
    }
}

}  // namespace

namespace {

// Ticking the automatic pallets on a line works its packs out again from its pallet count, as
// typing the count does; unticking them leaves the packs alone.
TEST_F(ReturnSuppTest, TickingTheAutomaticPalletsWorksThePacksOutFromTheCount) {
    purchasegrid::Unit("BEER", "P4", 48, 4);
    purchasegrid::Association("BEER", "P4", "PALLET");
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "ticked" : "unticked");
        // Opened with its form rather than through OpenReturn, because the tick arrives as a
        // command from a control on the lines tab.
        auto* document = dynamic_cast<erp::DReturnToSupplier*>(
            manager().RunDocument("ERP.Sales.Documents.ReturnToSupplier"));
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(document->NewRecord());
        document->GetHeader()->CustSupp = "S1";
        erp::TSaleDocDetail* line = AddLine(document, {"BEER", "CT", 10, "CT", 10, "P4", 3});
        AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line)->IsPalletAuto = automatic;
        auto* tabs = dynamic_cast<CTabManager*>(
            document->GetFirstView()->GetDlgItem(erp::ids::SaleDocTabManager));
        ASSERT_NE(tabs, nullptr);
        ASSERT_TRUE(tabs->Activate(erp::ids::SaleDocLinesTab));
        // Tells the command which line was ticked. Without a current row it would have nothing to
        // work on.
        document->GetLinesDBT()->SetCurrentRow(0);
        EXPECT_TRUE(AfxSendCommand(document, cratespurchaseshooks::IDC_LINE_PALLET_AUTO_ACQ,
                                   EN_VALUE_CHANGED));
        // 3 pallets of 4 packs give 12 when ticked. Unticked, the 10 typed packs stay, even though
        // they do not match the count.
        EXPECT_DOUBLE_EQ(line->Packs, automatic ? 12 : 10);
        if (automatic) {
            // The test never asks for a rebuild, so these rows show that the command also brought
            // the grid up to date with the new packs.
            EXPECT_EQ(Returned(GridOf(document)),
                      (std::map<std::string, double>{{"CRATE", 12}, {"PALLET", 3}}));
        }
        manager().CloseAllDocuments();
    }
}

// Offered to other libraries: the host prices every line again from its quantity and unit
// value, and the totals follow.
TEST_F(ReturnSuppTest, ReCalculateLineGivesEveryLineTheHostsAmount) {
    erp::DReturnToSupplier* document = OpenReturn({});
    ASSERT_NE(document, nullptr);
    std::vector<erp::TSaleDocDetail*> lines;
    for (const auto& c : purchasegrid::kExcisePassCases) {
        erp::TSaleDocDetail* line = AddLine(document, {"RESO", "NR", 2});
        line->LineType = DataEnum(c.lineType);
        line->UnitValue = 9;
        line->TaxableAmount = 1;
        lines.push_back(line);
    }
    GridOf(document)->ReCalculateLine();
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // 2 x 9 = 18 for priced lines. The others are set to 0 instead of keeping their 1, unlike
        // the excise pass, which leaves skipped lines untouched.
        EXPECT_DOUBLE_EQ(lines[i]->TaxableAmount,
                         purchasegrid::kExcisePassCases[i].priced ? 18 : 0);
    }
    // Two priced lines of 18 each. The figure depends on the shared case table, so adding a priced
    // line type there changes it.
    EXPECT_DOUBLE_EQ(document->GetSummary()->TaxableAmount, 36);
}

// "Movimenti Vuoti" follows the return's own goods posting: unticked by the user, it goes
// disabled and unticked with it.
TEST_F(ReturnSuppTest, TheEmptiesOperationFollowsTheReturnsGoodsPosting) {
    for (const bool goodsPosted : {true, false}) {
        SCOPED_TRACE(goodsPosted);
        erp::DReturnToSupplier* document = OpenReturn({{"BEER", "PZ", 24, "CT", 2}});
        ASSERT_NE(document, nullptr);
        // Needed for the empties to have something to post. Without it the operation could be off
        // for a reason unrelated to the goods posting.
        document->GetHeader()->InventoryReason = "RESO";
        CUpdateManager* operations = document->GetUpdateManager();
        operations->SetUserChoice(erp::kSaleDocGoodsPostingTag, goodsPosted);
        // Has to follow the user's choice: this is where the empties operation is brought into
        // line with the goods posting, and the states are read afterwards.
        operations->Prepare();
        EXPECT_EQ(operations->IsChecked(erp::kSaleDocGoodsPostingTag), goodsPosted);
        EXPECT_EQ(operations->IsEnabled("Vuoti"), goodsPosted);
        EXPECT_EQ(operations->IsChecked("Vuoti"), goodsPosted);
        manager().CloseAllDocuments();
    }
}

}  // namespace
