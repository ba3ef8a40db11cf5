// The sales empties grid: rows rebuilt from the document lines, the document's data handed to
// the grid base, the customer's empties stock, and the line calculations.
#include <map>
#include <string>

#include "SalesGridFixture.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDocShipping.h"
#include "qvserver/dbl/TAddOnItemsGoodsData.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/MessageBoxScript.h"

namespace {

// Opens sales documents with given lines and checks the empties grid attached to them. NewDocument
// opens a document, fills it, keeps it in a shared member and returns its grid; tests then call
// the grid directly, send a command or fire a named action. Parameters are written before the
// document they concern is opened. Work put off by a value change runs when the command bus is
// pumped, so those tests pump before checking. Loops close their documents at the end of each
// pass.
class CDSalesGrigliaVuotiTest : public SalesGridFixture {
protected:
    // Opens the document through its ADM object, by namespace and template. The function returns a
    // value, so it cannot use ASSERT: a failed opening is recorded with EXPECT and gives null.
    // Tests that send commands to the first view pass the Default template, as they need a window.
    Grid* NewDocument(const std::vector<Line>& lines, const std::string& ns = kDeliveryNotes,
                      const std::string& templateName = "BackGround") {
        ADMObj* adm =
            manager().RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj, templateName, ns);
        document = adm ? dynamic_cast<erp::DSaleDoc*>(adm->GetDocument()) : nullptr;
        EXPECT_NE(document, nullptr);
        if (!document) return nullptr;
        Fill(document, lines);
        return GridOf(document);
    }
    erp::TSaleDocDetail* LineAt(int i) const { return document->GetLinesDBT()->GetDetail(i); }

    // Set by NewDocument and replaced at each call. The manager closes the document, so the
    // pointer and the lines reached through LineAt must not be used after CloseAllDocuments.
    erp::DSaleDoc* document = nullptr;
};

// One row the grid should hold. Without division docIdRef is 0 and lineRef is 1 in these cases;
// with division they name the referenced document and line.
struct ExpectedRow {
    const char* empty;
    double delivered;
    double returned;
    std::int32_t docIdRef;
    int lineRef;
};

// The four flags are written to PacksUoMMoviment, BaseUoMMoviment, PalletManagement and
// IsEmptyDivision, in that order. The rows are compared by position, so they must be listed in the
// order in which the grid builds them.
struct RebuildCase {
    const char* name;
    const char* ns;
    bool packsUoM;
    bool baseUoM;
    bool pallets;
    bool division;
    // A line is given by position: item, unit, quantity, packs unit, packs, pallet unit, pallets,
    // referenced document and referenced line. Values left off at the end keep their defaults.
    std::vector<SalesGridFixture::Line> lines;
    std::vector<ExpectedRow> rows;
};

TEST_F(CDSalesGrigliaVuotiTest, TheRowsAreRebuiltFromTheDocumentLines) {
    using L = SalesGridFixture::Line;
    const RebuildCase cases[] = {
        {"the line's unit stands for a crate",
         kDeliveryNotes,
         false,
         true,
         false,
         false,
         {L{"BEER", "CT", 5}},
         {{"CRATE", 5, 0, 0, 1}}},
        {"the packs unit gives the packs",
         kDeliveryNotes,
         true,
         false,
         false,
         false,
         {L{"BEER", "PZ", 48, "CT", 2}},
         {{"CRATE", 2, 0, 0, 1}}},
        {"the packs unit is not looked at when packs do not move",
         kDeliveryNotes,
         false,
         true,
         false,
         false,
         {L{"BEER", "PZ", 48, "CT", 2}},
         {}},
        {"the line's unit wins over the packs unit",
         kDeliveryNotes,
         true,
         true,
         false,
         false,
         {L{"BEER", "KG", 3, "CT", 2}},
         {{"KEG", 3, 0, 0, 1}}},
        {"only the packs unit has a container",
         kDeliveryNotes,
         true,
         true,
         false,
         false,
         {L{"BEER", "PZ", 48, "CT", 2}},
         {{"CRATE", 2, 0, 0, 1}}},
        {"a bill gives its components",
         kDeliveryNotes,
         false,
         true,
         false,
         false,
         {L{"BEER", "MIX", 2}},
         {{"CRATE", 4, 0, 0, 1}, {"KEG", 2, 0, 0, 1}}},
        {"pallets add the pallet's container",
         kDeliveryNotes,
         false,
         true,
         true,
         false,
         {L{"BEER", "CT", 80, "", 0, "PAL", 2}},
         {{"CRATE", 80, 0, 0, 1}, {"PALLET", 2, 0, 0, 1}}},
        {"a pallet code that is no unit of the item adds nothing",
         kDeliveryNotes,
         false,
         true,
         true,
         false,
         {L{"BEER", "CT", 80, "", 0, "XX", 2}},
         {{"CRATE", 80, 0, 0, 1}}},
        {"no pallets without pallet management",
         kDeliveryNotes,
         false,
         true,
         false,
         false,
         {L{"BEER", "CT", 80, "", 0, "PAL", 2}},
         {{"CRATE", 80, 0, 0, 1}}},
        {"a line whose unit moves no container still delivers its pallets",
         kDeliveryNotes,
         false,
         true,
         true,
         false,
         {L{"BEER", "PZ", 10, "", 0, "PAL", 2}},
         {{"PALLET", 2, 0, 0, 1}}},
        {"a line without container nor pallets gives nothing",
         kDeliveryNotes,
         false,
         true,
         true,
         false,
         {L{"BEER", "PZ", 10}},
         {}},
        {"the return item takes crates back",
         kDeliveryNotes,
         false,
         true,
         false,
         false,
         {L{"BEER", "CT", 5}, L{"RESO", "CT", 3}},
         {{"CRATE", 5, 3, 0, 1}}},
        {"a return from customer takes back",
         kReturns,
         false,
         true,
         false,
         false,
         {L{"BEER", "CT", 4}},
         {{"CRATE", 0, 4, 0, 1}}},
        {"a credit note takes back",
         kCreditNotes,
         false,
         true,
         false,
         false,
         {L{"BEER", "CT", 4}},
         {{"CRATE", 0, 4, 0, 1}}},
        {"one row per container without division",
         kInvoices,
         false,
         true,
         false,
         false,
         {L{"BEER", "CT", 2, "", 0, "", 0, 100, 1}, L{"BEER", "CT", 3, "", 0, "", 0, 200, 4}},
         {{"CRATE", 5, 0, 0, 1}}},
        {"division splits by the referenced line",
         kInvoices,
         false,
         true,
         false,
         true,
         {L{"BEER", "CT", 2, "", 0, "", 0, 100, 1}, L{"BEER", "CT", 3, "", 0, "", 0, 200, 4}},
         {{"CRATE", 2, 0, 100, 1}, {"CRATE", 3, 0, 200, 4}}},
        {"division takes the own line where the reference has none",
         kInvoices,
         false,
         true,
         false,
         true,
         {L{"BEER", "CT", 2, "", 0, "", 0, 100, 0}},
         {{"CRATE", 2, 0, 100, 1}}},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes all four parameters, so nothing carries over from the case before.
        SetParameter("PacksUoMMoviment", c.packsUoM ? "1" : "0");
        SetParameter("BaseUoMMoviment", c.baseUoM ? "1" : "0");
        SetParameter("PalletManagement", c.pallets ? "1" : "0");
        SetParameter("IsEmptyDivision", c.division ? "1" : "0");
        Grid* grid = NewDocument(c.lines, c.ns);
        ASSERT_NE(grid, nullptr);
        // The result is 1 even in the cases that expect no rows, so it tells that the rebuild ran
        // and is not a row count.
        ASSERT_EQ(grid->GeneraRigheVuoti(), 1);
        const auto rows = Rows(grid);
        // The sizes must match before the loop, which uses the same index on both lists.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(c.rows[i].empty);
            EXPECT_EQ(rows[i]->Empty.GetString(), c.rows[i].empty);
            EXPECT_DOUBLE_EQ(rows[i]->TotalDeliveredQty, c.rows[i].delivered);
            EXPECT_DOUBLE_EQ(rows[i]->TotalReturnedQty, c.rows[i].returned);
            EXPECT_EQ(static_cast<std::int32_t>(rows[i]->DocIdRef), c.rows[i].docIdRef);
            EXPECT_EQ(static_cast<int>(rows[i]->LineRef), c.rows[i].lineRef);
            EXPECT_TRUE(rows[i]->IsAutomatic);
        }
        manager().CloseAllDocuments();
    }
}

// The same goods, 10 cases on 2 pallets EP, typed in pieces, in cases or in pallets: the
// pallets deliver their container once, by the line's pallet count, and the crates follow the
// packs (typed in cases, the line's own unit counts them where the base unit moves empties).
TEST_F(CDSalesGrigliaVuotiTest, TheGoodsPalletsDeliverTheirContainerOnceInAnyUnit) {
    // EP is a further unit of BEER linked to the PALLET container. A line typed in EP could
    // therefore deliver that container twice, through its own unit and through its pallet count.
    AddUnit("BEER", "EP", "PALLET", true);
    using L = SalesGridFixture::Line;
    SetParameter("PalletManagement", "1");
    for (const bool baseOnly : {false, true}) {
        SetParameter("PacksUoMMoviment", baseOnly ? "0" : "1");
        SetParameter("BaseUoMMoviment", "1");
        // 240 pieces, 10 cases and 2 pallets are the same goods: just the unit and quantity typed
        // differ, while packs and pallets stay at 10 CT and 2 EP.
        for (const L& line :
             {L{"BEER", "PZ", 240, "CT", 10, "EP", 2}, L{"BEER", "CT", 10, "CT", 10, "EP", 2},
              L{"BEER", "EP", 2, "CT", 10, "EP", 2}}) {
            SCOPED_TRACE(std::string(line.uom) + (baseOnly ? ", the base unit only" : ""));
            Grid* grid = NewDocument({line});
            ASSERT_NE(grid, nullptr);
            ASSERT_EQ(grid->GeneraRigheVuoti(), 1);
            // Quantities are added up per container, so a pallet counted twice shows as 4 whether
            // it sits in one row or in two.
            std::map<std::string, double> delivered;
            for (const auto& row : Rows(grid))
                delivered[row->Empty.GetString()] += row->TotalDeliveredQty;
            // With packs moving, all three lines deliver 10 crates. With the base unit alone, just
            // the line typed in CT does. The EP line keeps its crates when packs move, unlike the
            // KG line in the rebuild cases, whose own container takes the place of the packs' one.
            const bool crates = !baseOnly || std::string(line.uom) == "CT";
            std::map<std::string, double> expected = {{"PALLET", 2}};
            if (crates) expected["CRATE"] = 10;
            EXPECT_EQ(delivered, expected);
            manager().CloseAllDocuments();
        }
    }
}

TEST_F(CDSalesGrigliaVuotiTest, AnInvoicedDocumentKeepsItsRows) {
    Grid* grid = NewDocument({{"BEER", "CT", 5}});
    ASSERT_EQ(grid->GeneraRigheVuoti(), 1);
    document->GetHeader()->Invoiced = true;
    // The quantity goes from 5 to 9 so that a rebuild would be visible in the row, which must
    // still say 5.
    LineAt(0)->Qty = 9;
    // Sent as a command, since the refusal has to hold on this path too. GetRigheGenerate then
    // answers 0, where the direct call before invoicing gave 1.
    AfxSendCommand(document, hubsaleshooks::ID_GENERA_RIGHE_VUOTI);
    EXPECT_EQ(grid->GetRigheGenerate(), 0);
    ASSERT_EQ(Rows(grid).size(), 1u);
    EXPECT_DOUBLE_EQ(Rows(grid)[0]->TotalDeliveredQty, 5);
}

TEST_F(CDSalesGrigliaVuotiTest, TheReturnItemsPalletColumnsAreLocked) {
    Grid* grid = NewDocument({{"BEER", "CT", 5}, {"RESO", "CT", 3}});
    // The rebuild also locks the pallet columns, as a side effect on the document lines: the goods
    // line stays open to typing and the return item's line does not.
    grid->GeneraRigheVuoti();
    EXPECT_FALSE(AddOnOf(LineAt(0))->Pallet.IsReadOnly());
    EXPECT_TRUE(AddOnOf(LineAt(1))->Pallet.IsReadOnly());
    EXPECT_TRUE(AddOnOf(LineAt(1))->PalletNo.IsReadOnly());
    EXPECT_TRUE(AddOnOf(LineAt(1))->IsPalletAuto.IsReadOnly());
}

TEST_F(CDSalesGrigliaVuotiTest, TheDocumentDataComeFromTheHeader) {
    Grid* grid = NewDocument({{"BEER", "CT", 5}}, kInvoices);
    document->GetShipping()->Carrier = "TNT";
    // The document is saved first so that it has an id and a number for the grid to hand on.
    ASSERT_TRUE(document->ADMSaveDocument());
    const erp::TSaleDoc& header = *document->GetHeader();
    EXPECT_EQ(grid->RitornaCustomer().GetString(), "C1");
    EXPECT_EQ(grid->RitornaDocument_Id(), header.SaleDocId);
    EXPECT_FALSE(grid->RitornaDocument_Id().IsEmpty());
    EXPECT_EQ(grid->RitornaDocType().GetValue(), erp::enums::SaleDocInvoice);
    EXPECT_EQ(grid->RitornaDocDate(), DataDate(10, 3, 2026));
    EXPECT_EQ(grid->RitornaDocNumber(), header.DocNo);
    // The carrier is kept in the shipping block, not in the header, and the grid hands it on as
    // the transporter.
    EXPECT_EQ(grid->RitornaTransporter().GetString(), "TNT");
    // The documents with a master data block post their empties.
    EXPECT_NE(grid->GetRegistrazioneVuoti(), nullptr);
}

TEST_F(CDSalesGrigliaVuotiTest, TheEmptiesStorageIsTheBranchsWhenItHasOne) {
    const struct {
        bool branchStorage;
        const char* branch;
        const char* storage;
    } cases[] = {{false, "B1", "VUOTI"},
                 {true, "", "VUOTI"},
                 {true, "B1", "FIL1"},
                 {true, "B2", "VUOTI"},
                 {true, "B9", "VUOTI"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.branch) + (c.branchStorage ? " by branch" : ""));
        SetParameter("IsBranchStorage", c.branchStorage ? "1" : "0");
        Grid* grid = NewDocument({});
        // The branch is set after the document is open, so the storage has to be worked out when
        // it is asked for and not once at opening.
        document->GetShipping()->Branch = c.branch;
        EXPECT_EQ(grid->RitornaStorageVuoti().GetString(), c.storage);
        manager().CloseAllDocuments();
    }
}

TEST_F(CDSalesGrigliaVuotiTest, TheLoanReasonsAreReadForADocumentWithAWindow) {
    lendtables::TFreeLoanDefault loan;
    loan.Document_Id = "KEY";
    loan.DeliveryReason = "LD";
    loan.ReturnReason = "LR";
    loan.SellReason = "LS";
    loan.InventoryReason = "LI";
    // The row is stored before either document opens. The background document finds it there too
    // and still leaves its loan reasons empty.
    Insert(loan);
    Grid* window = GridOf(manager().RunDocument(kDeliveryNotes));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetLoanDeliveryReason().GetString(), "LD");
    EXPECT_EQ(window->GetLoanReturnReason().GetString(), "LR");
    EXPECT_EQ(window->GetLoanSellReason().GetString(), "LS");
    EXPECT_EQ(window->GetLoanInventoryReason().GetString(), "LI");
    Grid* background = GridOf(OpenBackGround());
    EXPECT_TRUE(background->GetLoanDeliveryReason().IsEmpty());
}

TEST_F(CDSalesGrigliaVuotiTest, DeliveriesAndReturnsToPostFollowTheContexts) {
    SetParameter("ContextDelivery", "1");
    Grid* grid = NewDocument({{"BEER", "CT", 5}});
    grid->GeneraRigheVuoti();
    EXPECT_EQ(grid->CercaVuotiConsegnati(), 1);
    // Returns are not posted with the document while their context is off.
    EXPECT_EQ(grid->CercaVuotiResi(), 0);
    // A returned quantity is typed into the row, so the next 0 comes from the context being off
    // and not from a lack of returns.
    Rows(grid)[0]->TotalReturnedQty = 2;
    EXPECT_EQ(grid->CercaVuotiResi(), 0);
    SetParameter("ContextReturn", "1");
    // The same goods on a return fill the returned side of the row. The delivery context is still
    // on, yet there is nothing delivered to post.
    Grid* returns = NewDocument({{"BEER", "CT", 5}}, kReturns);
    returns->GeneraRigheVuoti();
    EXPECT_EQ(returns->CercaVuotiResi(), 1);
    EXPECT_EQ(returns->CercaVuotiConsegnati(), 0);
}

TEST_F(CDSalesGrigliaVuotiTest, TheCustomersStockTakesTheRowsAndGivesThemBack) {
    PostEmpties();
    DeliverCrates(10);
    // These lines give a crate row with 5 delivered and 2 returned, and a keg row with 1
    // delivered.
    Grid* grid = NewDocument({{"BEER", "CT", 5}, {"RESO", "CT", 2}, {"BEER", "KG", 1}});
    grid->GeneraRigheVuoti();
    grid->GetTestaVuoti()->StoragePhase1 = "VUOTI";
    // Sorting by item fixes the order of the rows, because the results are compared as whole
    // tables.
    const auto quantities = [this] {
        return Query(
            "SELECT Item, DeliveredQty, ReturnedQty FROM ERP_ItemsStorageQty WHERE FiscalPeriod "
            "= 3 ORDER BY Item");
    };
    using Stored = std::vector<std::vector<DbValue>>;
    // With false the rows are added to the stock: 10 crates delivered become 15 and 0 returned
    // become 2.
    grid->RiempiVuotiTmp(false);
    // The keg has no stock row: the move makes it.
    EXPECT_EQ(quantities(), (Stored{{"CRATE", 15.0, 2.0}, {"KEG", 1.0, 0.0}}));
    // With true the same rows are taken off again: 15 - 5 gives 10 delivered and 2 - 2 gives 0
    // returned, the state before the first move.
    grid->RiempiVuotiTmp(true);
    // Given back, the keg's row holds nothing and goes.
    EXPECT_EQ(quantities(), (Stored{{"CRATE", 10.0, 0.0}}));
}

// Line calculations.

TEST_F(CDSalesGrigliaVuotiTest, ThePalletUnitGivesWholePallets) {
    SetParameter("PalletManagement", "1");
    // Packs are rounded up to whole pallets. The figures fit 40 cases a pallet: 80 cases give 2,
    // 100 give 2.5 and so 3, and a single case still takes one. When the count is not automatic
    // the result is 1 whatever the packs, EMPTYPAL gives 1 for 100 packs, and a code that is no
    // unit of the item gives 0.
    const struct {
        const char* pallet;
        double packs;
        bool automatic;
        double pallets;
    } cases[] = {{"PAL", 100, true, 3},  {"PAL", 80, true, 2},       {"PAL", 1, true, 1},
                 {"PAL", 100, false, 1}, {"EMPTYPAL", 100, true, 1}, {"XX", 100, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pallet) + " " + std::to_string(c.packs));
        Grid* grid = NewDocument({{"BEER", "CT", c.packs, "CT", c.packs}});
        erp::TSaleDocDetail* line = LineAt(0);
        // The pallet code and the automatic flag must be on the line before DoCodicePedana, which
        // works out PalletNo from them.
        AddOnOf(line)->Pallet = c.pallet;
        AddOnOf(line)->IsPalletAuto = c.automatic;
        grid->DoCodicePedana(line);
        EXPECT_DOUBLE_EQ(AddOnOf(line)->PalletNo, c.pallets);
        manager().CloseAllDocuments();
    }
}

// The goods data are read a few columns at a time: the pallet column another library adds
// among them.
TEST_F(CDSalesGrigliaVuotiTest, ATypedItemTakesItsPalletIssueUnit) {
    SetParameter("PalletManagement", "1");
    erp::TItemsGoodsData goods;
    goods.Item = "BEER";
    goods.PacksUoM = "CT";
    // The pallet unit lives in columns added to the goods record, so they have to be present
    // before the record is filled and stored.
    auto* addOn = AddOnFieldsOf<hubtables::TAddOnItemsGoodsData>(&goods);
    ASSERT_NE(addOn, nullptr);
    addOn->PalletIssueUoM = "PAL";
    InsertRecord(goods);
    NewDocument({{"BEER", "CT", 100, "CT", 100}}, kDeliveryNotes, "Default");
    // The command names a control and carries no line, so the current row decides which line is
    // handled.
    document->GetLinesDBT()->SetCurrentRow(0);
    AfxSendCommand(document->GetFirstView(), erp::ids::SaleLineItem, EN_VALUE_CHANGED);
    // The change leaves work on the command bus; without pumping it the pallet would still be
    // empty here.
    CCommandBus::Get().Pump();
    EXPECT_EQ(AddOnOf(LineAt(0))->Pallet, "PAL");
}

TEST_F(CDSalesGrigliaVuotiTest, APalletUnitWithoutContainerIsReported) {
    SetParameter("PalletManagement", "1");
    Grid* grid = NewDocument({{"BEER", "CT", 100, "CT", 100}});
    // BAD stands for a pallet unit with no container linked to it, the case the warning is for.
    AddOnOf(LineAt(0))->Pallet = "BAD";
    grid->DoCodicePedana(LineAt(0));
    CCommandBus::Get().Pump();
    // Without a window the warning goes to the document's messages.
    EXPECT_THAT(document->GetMessages()->ToString(),
                ::testing::HasSubstr("La Pedana selezionata non è legata ad un vuoto"));
}

// Adds excise data for BEER alone. RESO stays without, so that both outcomes can be tested side by
// side.
class ExciseTest : public CDSalesGrigliaVuotiTest {
protected:
    void SetUp() override {
        CDSalesGrigliaVuotiTest::SetUp();
        emptiestest::Excise("BEER");
    }
};

TEST_F(ExciseTest, TheExciseDataFillOnlyTheEmptyColumns) {
    NewDocument({{"BEER", "PZ", 10}, {"RESO", "PZ", 1}});
    hubtables::TSaleDocDetailAddOn* beer = AddOnOf(LineAt(0));
    hubtables::TSaleDocDetailAddOn* reso = AddOnOf(LineAt(1));
    // One column is filled beforehand on each line. BEER keeps its 0.09 while its empty columns
    // are loaded; on RESO, which has no excise data, the 0.50 is cleared to 0.
    beer->MarkState = 0.09;
    reso->InlandDuty = 0.50;
    // The named event reaches the grid with the line.
    EXPECT_EQ(document->FireAction("OnCaricaDatiAccisa", LineAt(0)), 1);
    document->FireAction("OnCaricaDatiAccisa", LineAt(1));
    EXPECT_DOUBLE_EQ(beer->InlandDuty, 0.30);
    EXPECT_DOUBLE_EQ(beer->MarkState, 0.09);
    EXPECT_DOUBLE_EQ(beer->Conai, 0.02);
    EXPECT_DOUBLE_EQ(beer->Transport, 0.01);
    // An item without excise data carries none.
    EXPECT_DOUBLE_EQ(reso->InlandDuty, 0);
}

TEST_F(ExciseTest, TheLineAmountIncludesTheExciseWhenTheModuleManagesIt) {
    for (const bool managed : {false, true}) {
        SCOPED_TRACE(managed ? "managed" : "not managed");
        SetParameter("IsInlandDuty", managed ? "1" : "0");
        NewDocument({{"BEER", "PZ", 10}});
        erp::TSaleDocDetail* line = LineAt(0);
        line->UnitValue = 2.00;
        // The charges have to be on the line before the amount is calculated. They are asked for
        // in both passes, so the parameter is what makes the difference.
        document->FireAction("OnCaricaDatiAccisa", line);
        // The action answers 1 in both passes: the grid calculates the amount even when excise is
        // not managed.
        EXPECT_EQ(document->FireAction("OnCalculateCustomAccisa", line), 1);
        // 2.00 + 0.30 + 0.05 + 0.01 + 0.02 a piece.
        EXPECT_DOUBLE_EQ(line->TaxableAmount, managed ? 23.80 : 20.00);
        EXPECT_DOUBLE_EQ(AddOnOf(line)->SalePrice, managed ? 2.38 : 0);
        manager().CloseAllDocuments();
    }
}

TEST_F(CDSalesGrigliaVuotiTest, TheTypicalPriceIsAskedBeforeItIsWritten) {
    SetParameter("IsStandardPrice", "1");
    // The refusal comes first because accepting stores a price, which would leave a row behind and
    // break the check for an empty table.
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        NewDocument({{"BEER", "PZ", 10}}, kDeliveryNotes, "Default");
        // Setting the field does not raise the change by itself; the command sent below does.
        LineAt(0)->UnitValue = 3.00;
        document->GetLinesDBT()->SetCurrentRow(0);
        MessageBoxScript script;
        script.Expect("Vuoi Sostituire il prezzo Tipico Cliente/Articolo?", answer);
        // The change of the unit value asks once, after the change has run.
        AfxSendCommand(document->GetFirstView(), erp::ids::SaleLineUnitValue, EN_VALUE_CHANGED);
        CCommandBus::Get().Pump();
        // The two checks belong together: nothing unused means the question was asked, and one box
        // shown means it was not asked twice.
        EXPECT_THAT(script.GetUnused(), ::testing::IsEmpty());
        EXPECT_EQ(script.GetShown().size(), 1u);
        const auto rows = Query("SELECT Price FROM ERP_ItemCustomers");
        if (answer == IDYES) {
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_DOUBLE_EQ(std::get<double>(rows[0][0]), 3.00);
        } else {
            EXPECT_TRUE(rows.empty());
        }
        manager().CloseAllDocuments();
    }
}

TEST_F(CDSalesGrigliaVuotiTest, OpeningAMissingEntryWarnsAndOpensNothing) {
    NewDocument({}, kDeliveryNotes, "Default");
    MessageBoxScript script;
    // The document is new and has no delivery entry, so the command can only warn.
    script.Expect("Nessun movimento di Consegna associato!");
    AfxSendCommand(document, hubsaleshooks::ID_MOV_MAG_CONSEGNA_VUOTI);
    EXPECT_THAT(script.GetUnused(), ::testing::IsEmpty());
    // The one document left open is the delivery note itself; no entry was opened beside it.
    EXPECT_EQ(manager().GetOpenDocuments().size(), 1u);
}

TEST_F(CDSalesGrigliaVuotiTest, ALotManagedLineKeepsItsLotUnlessItIsTheLastLine) {
    SetParameter("PacksUoMMoviment", "1");
    emptiestest::LotManaged("BEER");
    NewDocument({{"BEER", "CT", 2}, {"BEER", "CT", 3}}, kDeliveryNotes, "Default");
    LineAt(0)->Lot = "L1";
    LineAt(1)->Lot = "L2";
    // Imitates typing a quantity on the given row: the row is made current, the change is sent to
    // the view and the put-off work is run. The quantity itself is not altered.
    const auto changeQuantity = [this](int row) {
        document->GetLinesDBT()->SetCurrentRow(row);
        AfxSendCommand(document->GetFirstView(), erp::ids::SaleLineQty, EN_VALUE_CHANGED);
        CCommandBus::Get().Pump();
    };
    {
        // The script lives in this block alone, so the message is expected for the first line and
        // no answer is prepared for the last one.
        MessageBoxScript script;
        script.Expect(
            "Elaborazione non consentita.\nPer gestire il ricalcolo lotti cancellare e "
            "reinserire la riga corrente come ultima riga del corpo documento");
        changeQuantity(0);
        EXPECT_THAT(script.GetUnused(), ::testing::IsEmpty());
    }
    EXPECT_EQ(LineAt(0)->Lot, "L1") << "not the last line: the lot stays";
    changeQuantity(1);
    EXPECT_TRUE(LineAt(1)->Lot.IsEmpty()) << "the last line chooses its lot again";
}

TEST_F(CDSalesGrigliaVuotiTest, ANewReturnTakesTheReasonsInvoiceableFlag) {
    // Two reasons that differ in the flag show that it is copied in both directions, set by CRED
    // and cleared by KEEP.
    for (const auto& [code, invoiceable] : {std::pair{"CRED", true}, std::pair{"KEEP", false}}) {
        erp::TInventoryReasons reason;
        reason.Reason = code;
        reason.Invoiceable = invoiceable;
        Insert(reason);
    }
    // The reason is written to the header before the change is announced, because the handler
    // reads it from there. The flag is checked without pumping the bus, so it must be set while
    // the command runs.
    const auto typeReason = [this](const char* code) {
        document->GetHeader()->InventoryReason = code;
        AfxSendCommand(document->GetFirstView(), erp::ids::SaleDocInventoryReason,
                       EN_VALUE_CHANGED);
    };
    NewDocument({{"BEER", "CT", 1}}, kReturns, "Default");
    typeReason("CRED");
    EXPECT_TRUE(document->GetHeader()->ToBeInvoiced);
    typeReason("KEEP");
    EXPECT_FALSE(document->GetHeader()->ToBeInvoiced);
    typeReason("CRED");
    manager().CloseAllDocuments();

    // The same invoiceable reason on a delivery note must leave the flag alone.
    NewDocument({{"BEER", "CT", 1}}, kDeliveryNotes, "Default");
    typeReason("CRED");
    EXPECT_FALSE(document->GetHeader()->ToBeInvoiced) << "returns only";
}

}  // namespace
