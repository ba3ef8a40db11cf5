// The empties grid on the host's sales documents: rows rebuilt from the lines, the user's
// values kept across rebuilds, the header totals, the rebuild guard at every save, the context
// of the movements, the row edits and the line helpers.
#include <initializer_list>
#include <string>

#include "VuotiGridFixture.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/TSaleDocDetail.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/CUpdateManager.h"

namespace {

using hubparts::ID_PEDANE_MESSAGE;
using hubparts::IDC_GRIGLIA_VUOTI;
using hubparts::IDC_SALES_LINES_GRID;
using hubparts::IDC_VUOTI_DEPOSIT_VALUE;
using hubparts::IDC_VUOTI_EMPTY;
using hubparts::IDC_VUOTI_MANUAL_RETURNED;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The tests compare this text in two ways: the background document's message list only has to
// contain it, while a message box must show exactly this string, line break included. Any change
// to the wording must therefore match to the character.
constexpr const char* kGuard =
    "Per una corretta gestione della Griglia Vuoti eseguire la procedura di Ricostruzione "
    "Vuoti.\nCalicore Server - Servizi - Ricostruzione Vuoti";

// Each test describes a document by its lines, opens it through NewDocument, then drives the grid
// either by calling its methods or by sending the control notification a user's edit would cause.
// Parameters that must already hold when the document opens are set before NewDocument. Results
// are read from the grid's rows, from its header record and from counts of the stored table rows.
class CDGrigliaVuotiTest : public VuotiGridFixture {
protected:
    // A delivery note (or the document given) of customer C1 with its lines, and its grid.
    Grid* NewDocument(const std::vector<Line>& lines, const std::string& ns = kDeliveryNotes,
                      const std::string& customer = "C1") {
        document = OpenBackGround(ns);
        // A fatal ASSERT cannot be used here, because GoogleTest allows it only in functions
        // returning void. The failure is recorded with EXPECT and a null grid is returned, so a
        // caller that wants to stop there has to assert on the result.
        EXPECT_NE(document, nullptr);
        if (!document) return nullptr;
        Fill(document, customer, lines);
        return GridOf(document);
    }
    static Row* AddRow(Grid* grid) {
        // The cast gives null if the added record is not of the grid's row type. Callers use the
        // result without a check, so such a mismatch would stop the test at its first access to
        // the row.
        return dynamic_cast<Row*>(grid->GetDBTRigheVuoti()->AddRecord());
    }
    // The notification carries a control and a code but no row. Tests that rely on it either have
    // a single row in the grid or choose the current row beforehand.
    bool Send(UINT id, int code) { return AfxSendCommand(document, id, code); }
    // A document of another sale whose line 1 lines refer to, as it stands stored.
    static void StoredSaleDocument(std::int32_t id) {
        erp::TSaleDoc sale;
        sale.SaleDocId = id;
        Insert(sale);
        erp::TSaleDocDetail line;
        line.SaleDocId = id;
        line.Line = 1;
        line.SubId = 1;
        Insert(line);
    }
    static void Reasons(std::initializer_list<const char*> codes) {
        for (const char* code : codes) {
            erp::TInventoryReasons reason;
            reason.Reason = code;
            Insert(reason);
        }
    }
    // Counts the stored rows for one customer and item, so 0 means that no save has written the
    // pair yet. COUNT returns one row with one column even when nothing matches, which is why both
    // at(0) calls find a value.
    long long ItemCustomers(const char* customer, const char* item) {
        return std::get<long long>(
            company.GetConnection()
                .Query("SELECT COUNT(*) FROM ERP_ItemCustomers WHERE Customer = ? AND Item = ?",
                       {std::string(customer), std::string(item)})
                .at(0)
                .at(0));
    }

    // Points to the document opened last and does not own it. NewDocument overwrites it without
    // closing the one before, so tests that loop over cases close each document through the
    // manager at the end of the pass.
    erp::DSaleDoc* document = nullptr;
};

// The expected state of one row straight after a rebuild. depositAmount is the signed amount for
// the whole row, not the value of one container: ten crates at 1.50 give 15.0.
struct ExpectedRow {
    const char* empty;
    double delivered;
    double returned;
    std::int32_t docIdRef;
    double depositAmount;
};

// One document to rebuild from: its type, the two parameters it runs under, the customer and the
// lines. The expected rows are listed in grid order, and an empty list means the rebuild must
// succeed and leave no row.
struct RebuildCase {
    const char* name;
    const char* ns;
    bool division;
    bool pallets;
    const char* customer;
    std::vector<VuotiGridFixture::Line> lines;
    std::vector<ExpectedRow> rows;
};

// The sign of the amount depends on the document type as well as on the direction. Five crates
// returned give -7.5 on a return from customer but 7.5 on a credit note, while a delivery note
// line of -4 becomes 4 returned at -6.0.
TEST_F(CDGrigliaVuotiTest, TheRowsAreRebuiltFromTheDocumentLines) {
    CustomerContainer("C2", "KEG", true, 9.0);
    // A case brings one CRATE at 1.50. One MIX brings two CRATE at 1.00 and one KEG at 8.00, so
    // three give 6.0 and 24.0. Customer C2 has a KEG value of 9.00, which replaces the bill's 8.00
    // and gives 27.0, while its crates keep the bill's value. When a MIX line is followed by a
    // case line, the shared row holds 2 + 1 = 3 crates and all three are valued at 1.50, giving
    // 4.5 instead of 3.5.
    const RebuildCase cases[] = {
        {"a case delivers its crate",
         kDeliveryNotes,
         false,
         false,
         "C1",
         {{"BEER", "CT", 10}},
         {{"CRATE", 10, 0, 0, 15.0}}},
        {"two lines of a container make one row",
         kDeliveryNotes,
         false,
         false,
         "C1",
         {{"BEER", "CT", 4}, {"BEER", "CT", 6}},
         {{"CRATE", 10, 0, 0, 15.0}}},
        {"a bill is expanded with its lines' values",
         kDeliveryNotes,
         false,
         false,
         "C1",
         {{"BEER", "MIX", 3}},
         {{"CRATE", 6, 0, 0, 6.0}, {"KEG", 3, 0, 0, 24.0}}},
        {"the customer's own values win",
         kDeliveryNotes,
         false,
         false,
         "C2",
         {{"BEER", "MIX", 3}},
         {{"CRATE", 6, 0, 0, 6.0}, {"KEG", 3, 0, 0, 27.0}}},
        {"the return item's lines are returns",
         kDeliveryNotes,
         false,
         false,
         "C1",
         {{"RESO", "MIX", 3}},
         {{"CRATE", 0, 6, 0, -6.0}, {"KEG", 0, 3, 0, -24.0}}},
        {"a negative delivery is a return",
         kDeliveryNotes,
         false,
         false,
         "C1",
         {{"BEER", "CT", -4}},
         {{"CRATE", 0, 4, 0, -6.0}}},
        {"a credit note returns at a positive amount",
         kCreditNotes,
         false,
         false,
         "C1",
         {{"BEER", "CT", 5}},
         {{"CRATE", 0, 5, 0, 7.5}}},
        {"a return from customer returns at a negative amount",
         kReturns,
         false,
         false,
         "C1",
         {{"BEER", "CT", 5}},
         {{"CRATE", 0, 5, 0, -7.5}}},
        {"references divide the rows under IsEmptyDivision",
         kInvoices,
         true,
         false,
         "C1",
         {{"BEER", "CT", 2, 100, 1}, {"BEER", "CT", 3, 200, 1}, {"BEER", "CT", 1}},
         {{"CRATE", 2, 0, 100, 3.0}, {"CRATE", 4, 0, 200, 6.0}}},
        {"without IsEmptyDivision references do not divide",
         kInvoices,
         false,
         false,
         "C1",
         {{"BEER", "CT", 2, 100, 1}, {"BEER", "CT", 3, 200, 1}, {"BEER", "CT", 1}},
         {{"CRATE", 6, 0, 0, 9.0}}},
        {"a line of the container itself delivers it",
         kDeliveryNotes,
         false,
         false,
         "C1",
         {{"CRATE", "NR", 2}},
         {{"CRATE", 2, 0, 0, 3.0}}},
        {"a line in the base unit carries no container",
         kDeliveryNotes,
         false,
         false,
         "C1",
         {{"BEER", "PZ", 10}},
         {}},
        {"a bill and a case of its container share the row",
         kDeliveryNotes,
         false,
         false,
         "C1",
         {{"BEER", "MIX", 1}, {"BEER", "CT", 1}},
         {{"CRATE", 3, 0, 0, 4.5}, {"KEG", 1, 0, 0, 8.0}}},
        {"pallets are included when managed",
         kDeliveryNotes,
         false,
         true,
         "C1",
         {{"BEER", "CT", 10}},
         {{"CRATE", 10, 0, 0, 15.0}, {"PALLET", 2, 0, 0, 0.0}}},
        {"pallets are left out when not managed",
         kDeliveryNotes,
         false,
         false,
         "C1",
         {{"BEER", "CT", 10}},
         {{"CRATE", 10, 0, 0, 15.0}}},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With division on, lines of 2 for document 100, 3 for document 200 and 1 without a
        // reference make two rows: the last line joins the row before it, so 200 holds 3 + 1 = 4.
        // With division off the same lines make one row of 6 whose reference is 0.
        SetParameter("IsEmptyDivision", c.division ? 1LL : 0LL);
        SetParameter("PalletManagement", c.pallets ? 1LL : 0LL);
        Grid* grid = NewDocument(c.lines, c.ns, c.customer);
        ASSERT_NE(grid, nullptr);
        // Every line goes on the same pallets: only the managed case includes them.
        for (int i = 0; i < document->GetLinesDBT()->GetSize(); ++i) {
            // The pallet columns belong to an add-on record of the sales line and not to the line
            // itself, so they are filled through that record once the document's lines exist, and
            // before the rebuild reads them.
            hubtables::TSaleDocDetailAddOn* pallets =
                PalletsOf(document->GetLinesDBT()->GetDetail(i));
            ASSERT_NE(pallets, nullptr);
            pallets->Pallet = "PAL";
            pallets->PalletNo = 2;
        }
        ASSERT_TRUE(grid->GeneraRigheVuoti());
        const std::vector<Row*> rows = Rows(grid);
        // The size check is fatal because the loop below uses one index for both lists. A missing
        // row would otherwise be read past the end.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(c.rows[i].empty);
            const Row& row = *rows[i];
            EXPECT_EQ(row.Empty.GetString(), c.rows[i].empty);
            EXPECT_EQ(row.Description.GetString(), std::string("Container ") + c.rows[i].empty);
            EXPECT_EQ(static_cast<int>(row.Line), static_cast<int>(i) + 1);
            EXPECT_TRUE(row.IsAutomatic);
            EXPECT_DOUBLE_EQ(row.DeliveredQty, c.rows[i].delivered);
            EXPECT_DOUBLE_EQ(row.ReturnedQty, c.rows[i].returned);
            // No manual quantity has been entered in these documents, so the totals must equal the
            // quantities generated from the lines.
            EXPECT_DOUBLE_EQ(row.TotalDeliveredQty, c.rows[i].delivered);
            EXPECT_DOUBLE_EQ(row.TotalReturnedQty, c.rows[i].returned);
            EXPECT_EQ(static_cast<std::int32_t>(row.DocIdRef), c.rows[i].docIdRef);
            EXPECT_DOUBLE_EQ(row.DepositTaxAmount, c.rows[i].depositAmount);
        }
        manager().CloseDocument(document);
    }
}

// Only references to other documents open a row. The line of 3 points at the document being
// edited, so it is added to the row of document 100, giving 2 + 3 = 5, while the line of 4 for
// document 300 gets its own row.
TEST_F(CDGrigliaVuotiTest, UnderIsEmptyDivisionALineReferringToItsOwnDocumentJoinsTheRow) {
    SetParameter("IsEmptyDivision", 1LL);
    StoredSaleDocument(100);
    StoredSaleDocument(300);
    Grid* grid = NewDocument({{"BEER", "CT", 2, 100, 1}}, kInvoices);
    // The document has to be saved first, because the test needs its id to write a line that
    // refers to the document itself.
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    const std::int32_t id = document->GetHeader()->SaleDocId;
    ASSERT_TRUE(document->EditRecord());
    AddLine(document, {"BEER", "CT", 3, id, 1});
    AddLine(document, {"BEER", "CT", 4, 300, 1});
    ASSERT_TRUE(grid->GeneraRigheVuoti());
    const std::vector<Row*> rows = Rows(grid);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(static_cast<std::int32_t>(rows[0]->DocIdRef), 100);
    EXPECT_DOUBLE_EQ(rows[0]->DeliveredQty, 5);
    EXPECT_EQ(static_cast<std::int32_t>(rows[1]->DocIdRef), 300);
    EXPECT_DOUBLE_EQ(rows[1]->DeliveredQty, 4);
}

// Deposits are 1 x 10.00 for ONEWAY, 10 x 1.50 for CRATE and 2 x 10.00 for KEG, 45 in all. The
// taxable total takes in the crates' 15 alone. The market total is 10 x 0.50 + 2 x 4.00 = 13 and
// leaves ONEWAY out.
TEST_F(CDGrigliaVuotiTest, TheHeaderSumsDepositsAllRowsTaxableOnlyDepositedAndMarketNotOneWay) {
    Grid* grid = NewDocument({{"ONEWAY", "NR", 1}, {"CRATE", "NR", 10}, {"KEG", "NR", 2}});
    ASSERT_TRUE(grid->GeneraRigheVuoti());
    const hubtables::TGrigliaVuoti* testa = grid->GetTestaVuoti();
    EXPECT_DOUBLE_EQ(testa->DepositTotAmount, 45.0);
    EXPECT_DOUBLE_EQ(testa->BeDepositTotAmount, 15.0);
    EXPECT_DOUBLE_EQ(testa->MarketListTotAmount, 13.0);
}

TEST_F(CDGrigliaVuotiTest, ManualQuantitiesSurviveARebuildUntilNoLineBringsTheirContainer) {
    Grid* grid = NewDocument({{"BEER", "CT", 10}});
    ASSERT_TRUE(grid->GeneraRigheVuoti());
    Row* crate = grid->GetVuotiDetail(0);
    crate->ManualReturnedQty = 2;
    crate->Notes = "two came back";
    // Writing to the fields of a row recalculates nothing by itself. This call stands for the
    // user's edit and brings the row's totals and amounts up to date with the manual quantity.
    grid->DoQuantityVuotiChanged(crate);

    ASSERT_TRUE(grid->GeneraRigheVuoti());
    ASSERT_EQ(Rows(grid).size(), 1u);
    // The row is fetched again because a rebuild remakes the rows, and a pointer taken earlier
    // need not be a row of the grid any more.
    crate = grid->GetVuotiDetail(0);
    EXPECT_TRUE(crate->IsAutomatic);
    EXPECT_DOUBLE_EQ(crate->ManualReturnedQty, 2);
    EXPECT_DOUBLE_EQ(crate->TotalReturnedQty, 2);
    EXPECT_DOUBLE_EQ(crate->TotalDeliveredQty, 10);
    // The manual return is netted against the delivery before the deposit is applied: (10 - 2) x
    // 1.50 = 12.
    EXPECT_DOUBLE_EQ(crate->DepositTaxAmount, 12.0);
    EXPECT_EQ(crate->Notes.GetString(), "two came back");

    erp::TSaleDocDetail* line = document->GetLinesDBT()->GetDetail(0);
    // In the base unit the line carries no container, so the rebuild removes the crate row
    // together with its manual quantity. Going back to CT creates a new row, which starts again
    // from 0.
    line->UoM = "PZ";
    ASSERT_TRUE(grid->GeneraRigheVuoti());
    EXPECT_THAT(Rows(grid), IsEmpty());
    line->UoM = "CT";
    ASSERT_TRUE(grid->GeneraRigheVuoti());
    ASSERT_EQ(Rows(grid).size(), 1u);
    EXPECT_DOUBLE_EQ(grid->GetVuotiDetail(0)->ManualReturnedQty, 0)
        << "dropped with the row no line brought back";
}

TEST_F(CDGrigliaVuotiTest, ManualRowsComeBackAfterTheAutomaticOnesMergedPerContainer) {
    Grid* grid = NewDocument({{"BEER", "CT", 10}});
    ASSERT_TRUE(grid->GeneraRigheVuoti());
    // Two separate manual rows for the same container are added on purpose. The rebuild merges
    // them into one row of 3 + 4 = 7 at 10.00 each, 70 in all, and places it after the automatic
    // crate row. With the crates' 15 the header total becomes 85.
    for (double qty : {3.0, 4.0}) {
        Row* keg = AddRow(grid);
        keg->Empty = "KEG";
        grid->DoVuotoChanged(keg);
        keg->ManualDeliveredQty = qty;
        grid->DoQuantityVuotiChanged(keg);
    }
    ASSERT_EQ(Rows(grid).size(), 3u);

    ASSERT_TRUE(grid->GeneraRigheVuoti());
    const std::vector<Row*> rows = Rows(grid);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Empty.GetString(), "CRATE");
    EXPECT_TRUE(rows[0]->IsAutomatic);
    EXPECT_EQ(rows[1]->Empty.GetString(), "KEG");
    EXPECT_FALSE(rows[1]->IsAutomatic);
    EXPECT_DOUBLE_EQ(rows[1]->ManualDeliveredQty, 7);
    EXPECT_DOUBLE_EQ(rows[1]->TotalDeliveredQty, 7);
    EXPECT_DOUBLE_EQ(rows[1]->DepositTaxAmount, 70.0);
    EXPECT_EQ(static_cast<int>(rows[1]->Line), 2);
    EXPECT_DOUBLE_EQ(grid->GetTestaVuoti()->DepositTotAmount, 85.0);
}

// The rebuild guard.

TEST_F(CDGrigliaVuotiTest, WithoutAWindowEverySaveIsRefusedUntilTheRebuildHasRun) {
    SetParameter("RicostruzioneVuoti", 0LL);
    Grid* grid = NewDocument({{"BEER", "CT", 10}});
    ASSERT_NE(grid, nullptr);
    EXPECT_THAT(document->GetMessages()->ToString(), HasSubstr(kGuard)) << "said at the opening";
    EXPECT_FALSE(document->GetMessages()->ErrorFound());

    // Two attempts show that the refusal is not given just once. The list is cleared before each,
    // so the text found comes from that save and not from the opening. A refused document stays in
    // NEW mode and can be saved later without being entered again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        document->GetMessages()->ClearMessages();
        EXPECT_FALSE(document->SaveRecord());
        EXPECT_TRUE(document->GetMessages()->ErrorFound());
        EXPECT_THAT(document->GetMessages()->ToString(), HasSubstr(kGuard));
        EXPECT_EQ(document->GetFormMode(), CUiDocument::NEW);
    }
    EXPECT_EQ(Count("ERP_SaleDoc"), 0);
    EXPECT_EQ(Count("QV_SaleEmptyMov"), 0);
    EXPECT_EQ(Count("QV_SaleEmptyMovDetail"), 0);

    // The rebuild ran while the document stayed open.
    SetParameter("RicostruzioneVuoti", 1LL);
    // The same open document is saved after the parameter has changed, which shows that the flag
    // is read at each save and not remembered from the opening.
    document->GetMessages()->ClearMessages();
    EXPECT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_EQ(Count("ERP_SaleDoc"), 1);
    EXPECT_EQ(Count("QV_SaleEmptyMov"), 1);
    EXPECT_EQ(Count("QV_SaleEmptyMovDetail"), 1);
}

TEST_F(CDGrigliaVuotiTest, WithAWindowTheGuardIsABoxAtTheOpeningAndAtEverySave) {
    SetParameter("RicostruzioneVuoti", 0LL);
    MessageBoxScript script;
    // Three answers are prepared, one for the opening and one for each of the two saves. The
    // script has to exist before the document is run, because the first box already appears while
    // it opens.
    script.Expect(kGuard).Expect(kGuard).Expect(kGuard);
    document = dynamic_cast<erp::DSaleDoc*>(manager().RunDocument(kDeliveryNotes));
    ASSERT_NE(document, nullptr);
    Fill(document, "C1", {{"BEER", "CT", 10}});
    EXPECT_FALSE(document->SaveRecord());
    EXPECT_FALSE(document->SaveRecord());
    EXPECT_THAT(script.GetShown(), ElementsAre(kGuard, kGuard, kGuard));
    EXPECT_THAT(script.GetUnused(), IsEmpty());
    EXPECT_EQ(Count("ERP_SaleDoc"), 0);

    // With the flag set no box is shown (one would be left unanswered).
    SetParameter("RicostruzioneVuoti", 1LL);
    EXPECT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_EQ(Count("QV_SaleEmptyMov"), 1);
}

// CRATE has an active customer row with a value of 2.00 and KEG an inactive one. A rebuild uses
// the customer's value at once, but the ERP_ItemCustomers rows for both containers are stored only
// when a save succeeds.
TEST_F(CDGrigliaVuotiTest, ItemCustomerRowsAreWrittenOnlyBySaves) {
    CustomerContainer("C1", "CRATE", true, 2.0);
    CustomerContainer("C1", "KEG", false, 0.0);
    SetParameter("RicostruzioneVuoti", 0LL);
    Grid* grid = NewDocument({{"BEER", "CT", 10}, {"BEER", "MIX", 1}});
    document->GetLinesDBT()->SetCurrentRow(0);
    // A rebuild while the user edits writes nothing yet.
    EXPECT_TRUE(Send(IDC_SALES_LINES_GRID, BEN_ROW_CHANGED));
    ASSERT_TRUE(grid->AreRigheGenerate());
    ASSERT_EQ(Rows(grid).size(), 2u);
    // The customer's 2.00 is used in place of the usual 1.50, so the rebuild did read the customer
    // row. This makes the zero counts below meaningful: the data was found, yet nothing was
    // written.
    EXPECT_DOUBLE_EQ(grid->GetVuotiDetail(0)->DepositValue, 2.0);
    EXPECT_EQ(grid->GetVuotiDetail(0)->Customer.GetString(), "C1");
    EXPECT_EQ(ItemCustomers("C1", "CRATE"), 0);
    EXPECT_EQ(ItemCustomers("C1", "KEG"), 0);

    EXPECT_FALSE(document->SaveRecord());
    EXPECT_EQ(ItemCustomers("C1", "CRATE"), 0) << "a refused save leaves none";
    EXPECT_EQ(ItemCustomers("C1", "KEG"), 0);

    SetParameter("RicostruzioneVuoti", 1LL);
    EXPECT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_EQ(ItemCustomers("C1", "CRATE"), 1);
    EXPECT_EQ(ItemCustomers("C1", "KEG"), 1) << "an inactive customer row asks for it too";

    // A rebuild of a document whose changes are then dropped leaves nothing behind.
    CustomerContainer("C2", "CRATE", true, 2.5);
    Grid* other = NewDocument({{"BEER", "CT", 1}}, kDeliveryNotes, "C2");
    ASSERT_TRUE(other->GeneraRigheVuoti());
    // The rebuild has already used the C2 container when the changes are dropped. Starting another
    // document on the same object must not store what the dropped one had gathered.
    document->Escape();
    EXPECT_TRUE(document->ADMNewDocument());
    EXPECT_EQ(ItemCustomers("C2", "CRATE"), 0);
}

// Reasons and context of the movements.

TEST_F(CDGrigliaVuotiTest, ANewDocumentTakesTheParametersReasonsAndASavedOneKeepsItsOwn) {
    Reasons({"CONS", "RESI", "PERD"});
    SetParameter("DeliveryReason", std::string("CONS"));
    SetParameter("ReturnReason", std::string("RESI"));
    SetParameter("OneWayReason", std::string("PERD"));
    Grid* grid = NewDocument({{"BEER", "CT", 10}});
    const hubtables::TGrigliaVuoti* testa = grid->GetTestaVuoti();
    EXPECT_EQ(testa->DeliveryReason.GetString(), "CONS");
    EXPECT_EQ(testa->ReturnReason.GetString(), "RESI");
    EXPECT_EQ(testa->OneWayReason.GetString(), "PERD");
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    const std::int32_t id = document->GetHeader()->SaleDocId;

    SetParameter("DeliveryReason", std::string("ALTRA"));
    SetParameter("ReturnReason", std::string(""));
    SetParameter("OneWayReason", std::string("ALTRA"));
    erp::DSaleDoc* reopened = OpenBackGround();
    // The key is placed in the header first, because ADMFetchDocument takes no argument and loads
    // the document the header identifies.
    reopened->GetHeader()->SaleDocId = id;
    ASSERT_TRUE(reopened->ADMFetchDocument());
    testa = GridOf(reopened)->GetTestaVuoti();
    EXPECT_EQ(testa->DeliveryReason.GetString(), "CONS");
    EXPECT_EQ(testa->ReturnReason.GetString(), "RESI");
    EXPECT_EQ(testa->OneWayReason.GetString(), "PERD");
}

// A context is on only when its parameter is set and its reason is filled in: an empty delivery
// reason turns delivery off and leaves return on. The one-way flag stays off here even when its
// parameter is set.
TEST_F(CDGrigliaVuotiTest, EachContextFollowsItsParameterAndNeedsItsReason) {
    struct Case {
        bool contextDelivery, contextReturn, contextOneWay;
        const char* deliveryReason;
        const char* returnReason;
        bool delivery, ret;
    };
    const Case cases[] = {
        {true, true, true, "", "RESI", false, true},
        {true, true, true, "CONS", "", true, false},
        {false, false, true, "CONS", "RESI", false, false},
        {true, true, false, "CONS", "RESI", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.deliveryReason) + "/" + c.returnReason);
        SetParameter("ContextDelivery", c.contextDelivery ? 1LL : 0LL);
        SetParameter("ContextReturn", c.contextReturn ? 1LL : 0LL);
        SetParameter("ContextOneWay", c.contextOneWay ? 1LL : 0LL);
        SetParameter("DeliveryReason", std::string(c.deliveryReason));
        SetParameter("ReturnReason", std::string(c.returnReason));
        Grid* grid = NewDocument({});
        const hubtables::TGrigliaVuoti* testa = grid->GetTestaVuoti();
        EXPECT_EQ(static_cast<bool>(testa->l_ContextDelivery), c.delivery);
        EXPECT_EQ(static_cast<bool>(testa->l_ContextReturn), c.ret);
        EXPECT_FALSE(testa->l_ContextOneWay) << "set only before posting";
        manager().CloseDocument(document);
    }
}

TEST_F(CDGrigliaVuotiTest, GoingBackToBrowseEmptiesAListThatHoldsHintsOnly) {
    Grid* grid = NewDocument({});
    CDiagnostic* messages = document->GetMessages();
    messages->Add("a warning", CMessages::MSG_WARNING);
    grid->OnGoInBrowseMode();
    // A warning alone survives the return to browse. Once a hint has joined it, the next call
    // empties the whole list, the warning included.
    EXPECT_EQ(messages->GetMessages().size(), 1u);
    messages->Add("a hint", CMessages::MSG_HINT);
    grid->OnGoInBrowseMode();
    EXPECT_TRUE(messages->IsEmpty());
}

// Row edits.

TEST_F(CDGrigliaVuotiTest, AManualReturnNetsTheDepositTheOtherWayOnACreditNote) {
    // The net quantity is 10 - 4 = 6, so the deposit is 6 x 1.50 = 9 and the market amount 6 x
    // 0.50 = 3, a third of it. A credit note has the same figures with the opposite sign. Raising
    // the deposit value to 2.00 gives 12, which the test writes as amount * 4 / 3.
    for (const auto& [ns, amount] :
         {std::pair{kDeliveryNotes, 9.0}, std::pair{kCreditNotes, -9.0}}) {
        SCOPED_TRACE(ns);
        Grid* grid = NewDocument({}, ns);
        Row* row = AddRow(grid);
        row->Empty = "CRATE";
        row->DeliveredQty = 10;
        row->ManualReturnedQty = 4;
        row->DepositValue = 1.50;
        row->MarketListValue = 0.50;
        // The grid holds only the row just added, so the notification can only concern that one.
        // It has to refresh the row's totals and the header total together.
        EXPECT_TRUE(Send(IDC_VUOTI_MANUAL_RETURNED, EN_VALUE_CHANGED));
        EXPECT_DOUBLE_EQ(row->TotalDeliveredQty, 10);
        EXPECT_DOUBLE_EQ(row->TotalReturnedQty, 4);
        EXPECT_DOUBLE_EQ(row->DepositTaxAmount, amount);
        EXPECT_DOUBLE_EQ(row->MarketListTaxAmount, amount / 3);
        EXPECT_DOUBLE_EQ(grid->GetTestaVuoti()->DepositTotAmount, amount);

        row->DepositValue = 2.00;
        EXPECT_TRUE(Send(IDC_VUOTI_DEPOSIT_VALUE, EN_VALUE_CHANGED));
        EXPECT_DOUBLE_EQ(row->DepositTaxAmount, amount * 4 / 3);
        EXPECT_DOUBLE_EQ(grid->GetTestaVuoti()->DepositTotAmount, amount * 4 / 3);
        manager().CloseDocument(document);
    }
}

// The date and the context follow different quantities. A manual return of 4 dates the row even
// when the reason is empty, but the context then stays off. With no manual return, the generated 3
// still switch the context on and leave the date empty. With the parameter off neither is set.
TEST_F(CDGrigliaVuotiTest, AManualReturnDatesItselfAndSetsTheReturnContextWhenAsked) {
    struct Case {
        bool contextReturn;
        const char* reason;
        double manualReturned;
        bool dated;
        bool context;
    };
    const Case cases[] = {
        {true, "RESI", 4, true, true},
        {true, "", 4, true, false},
        {false, "RESI", 4, false, false},
        {true, "RESI", 0, false, true},
    };
    const DataDate today(10, 3, 2026);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reason) + " " + std::to_string(c.manualReturned));
        SetParameter("ContextReturn", c.contextReturn ? 1LL : 0LL);
        Grid* grid = NewDocument({});
        hubtables::TGrigliaVuoti* testa = grid->GetTestaVuoti();
        testa->ReturnReason = c.reason;
        // Opening the document may already have set this flag, so it is cleared to make sure that
        // a true value found later comes from the quantity change.
        testa->l_ContextReturn = false;
        Row* row = AddRow(grid);
        row->Empty = "CRATE";
        row->ReturnedQty = 3;
        row->ManualReturnedQty = c.manualReturned;
        grid->DoQuantityVuotiChanged(row);
        EXPECT_EQ(row->ReturnDate == today, c.dated);
        EXPECT_EQ(row->ReturnDate.IsEmpty(), !c.dated);
        EXPECT_EQ(static_cast<bool>(testa->l_ContextReturn), c.context);
        manager().CloseDocument(document);
    }
}

TEST_F(CDGrigliaVuotiTest, AContainerCodeFillsTheRowAsAManualOneAndAnUnknownCodeEmptiesIt) {
    Grid* grid = NewDocument({});
    Row* row = AddRow(grid);
    // The row is marked automatic beforehand so that the false found after the edit can only come
    // from the handler.
    row->IsAutomatic = true;
    row->Empty = "KEG";
    EXPECT_TRUE(Send(IDC_VUOTI_EMPTY, EN_VALUE_CHANGED));
    EXPECT_FALSE(row->IsAutomatic);
    EXPECT_EQ(row->Description.GetString(), "Container KEG");
    EXPECT_DOUBLE_EQ(row->DepositValue, 10.0);
    EXPECT_DOUBLE_EQ(row->MarketListValue, 4.0);

    row->DeliveredQty = 5;
    row->ManualReturnedQty = 2;
    row->TotalDeliveredQty = 5;
    row->DepositTaxAmount = 30;
    // An unknown code clears the quantities, values and amounts entered before it, and the header
    // total drops to 0 with them. The description is not cleared and still names the last
    // container found.
    row->Empty = "NOPE";
    EXPECT_TRUE(Send(IDC_VUOTI_EMPTY, EN_VALUE_CHANGED));
    for (const DataObj* cleared : std::vector<const DataObj*>{
             &row->DeliveredQty, &row->ManualReturnedQty, &row->TotalDeliveredQty,
             &row->DepositValue, &row->MarketListValue, &row->DepositTaxAmount})
        EXPECT_TRUE(cleared->IsEmpty());
    EXPECT_EQ(row->Description.GetString(), "Container KEG");
    EXPECT_DOUBLE_EQ(grid->GetTestaVuoti()->DepositTotAmount, 0.0);
}

// A changed line reaches the rows only in edit mode and while the rebuild is not locked. Each step
// changes one of these conditions and looks at the same row, which stays at 10 until both are met.
TEST_F(CDGrigliaVuotiTest, TheLinesGridRebuildsTheRowsOnlyWhileTheDocumentIsEdited) {
    Grid* grid = NewDocument({{"BEER", "CT", 10}});
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    ASSERT_EQ(document->GetFormMode(), CUiDocument::BROWSE);
    ASSERT_EQ(Rows(grid).size(), 1u);
    document->GetLinesDBT()->GetDetail(0)->Qty = 20;
    Send(IDC_SALES_LINES_GRID, BEN_ROW_CHANGED);
    EXPECT_DOUBLE_EQ(grid->GetVuotiDetail(0)->DeliveredQty, 10) << "browse mode";

    ASSERT_TRUE(document->EditRecord());
    // The quantity is written again after EditRecord, so the rest of the test does not depend on
    // whether the value written in browse mode was kept.
    document->GetLinesDBT()->GetDetail(0)->Qty = 20;
    grid->SetRebuildLocked(true);
    // 99 is a total that no calculation here would give. If it is still there after the refused
    // rebuild, the totals were not recalculated; once the lock is lifted it becomes 20 x 1.50 =
    // 30.
    grid->GetTestaVuoti()->DepositTotAmount = 99;
    Send(IDC_SALES_LINES_GRID, BEN_ROW_CHANGED);
    EXPECT_FALSE(grid->AreRigheGenerate());
    EXPECT_DOUBLE_EQ(grid->GetVuotiDetail(0)->DeliveredQty, 10);
    EXPECT_DOUBLE_EQ(grid->GetTestaVuoti()->DepositTotAmount, 99) << "no totals when refused";

    grid->SetRebuildLocked(false);
    Send(IDC_SALES_LINES_GRID, BEN_ROW_CHANGED);
    EXPECT_TRUE(grid->AreRigheGenerate());
    EXPECT_DOUBLE_EQ(grid->GetVuotiDetail(0)->DeliveredQty, 20);
    EXPECT_DOUBLE_EQ(grid->GetTestaVuoti()->DepositTotAmount, 30);
}

// Locking needs both conditions, an automatic row and a container code. Row 0 has both, row 1 has
// a container but is manual, and row 2 is automatic but blank, so only row 0 is locked. The manual
// quantity can be edited in all three.
TEST_F(CDGrigliaVuotiTest, TheGeneratedCellsOfAnAutomaticRowWithAContainerAreLocked) {
    Grid* grid = NewDocument({{"BEER", "CT", 10}});
    ASSERT_TRUE(grid->GeneraRigheVuoti());
    Row* manual = AddRow(grid);
    manual->Empty = "KEG";
    Row* blank = AddRow(grid);
    blank->IsAutomatic = true;
    struct Case {
        int row;
        bool locked;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(c.row);
        // The cells' read-only state is worked out for the current row, so the row is selected
        // before the notification is sent.
        grid->GetDBTRigheVuoti()->SetCurrentRow(c.row);
        EXPECT_TRUE(Send(IDC_GRIGLIA_VUOTI, BEN_ROW_CHANGED));
        const Row* row = grid->GetVuotiDetail(c.row);
        for (const DataObj* cell : GeneratedCells(*row)) EXPECT_EQ(cell->IsReadOnly(), c.locked);
        EXPECT_FALSE(row->ManualDeliveredQty.IsReadOnly());
    }
}

// Line helpers.

TEST_F(CDGrigliaVuotiTest, TheReturnItemLocksThePalletColumnsAndAnotherItemFreesThem) {
    Grid* grid = NewDocument({{"BEER", "CT", 10}});
    hubtables::TSaleDocDetailAddOn* line = PalletsOf(document->GetLinesDBT()->GetDetail(0));
    // The four amounts start at 1 so that the zero sum at the end shows they were overwritten, and
    // not merely left as they were.
    DataMon duty = 1, stamp = 1, conai = 1, transport = 1;
    line->Pallet = "PAL";
    line->PalletNo = 3;
    line->IsPalletAuto = false;
    // The pallet columns are passed as the line's own fields, so DoItem changes their values and
    // their read-only state in place. For the return item it locks them and keeps the count of 3.
    grid->DoItem(DataStr("RESO"), duty, stamp, conai, transport, line->Pallet, line->PalletNo,
                 line->IsPalletAuto);
    EXPECT_TRUE(line->Pallet.IsReadOnly());
    EXPECT_TRUE(line->PalletNo.IsReadOnly());
    EXPECT_TRUE(line->IsPalletAuto.IsReadOnly());
    EXPECT_DOUBLE_EQ(line->PalletNo, 3) << "the count of the return item stays";
    EXPECT_FALSE(line->IsPalletAuto);

    line->Pallet = "";
    // With an ordinary item and an empty pallet code the columns open again, the old count goes
    // back to 0 and the automatic flag is restored. Otherwise the 3 left from the return item
    // would stay on the line.
    grid->DoItem(DataStr("BEER"), duty, stamp, conai, transport, line->Pallet, line->PalletNo,
                 line->IsPalletAuto);
    EXPECT_FALSE(line->Pallet.IsReadOnly());
    EXPECT_FALSE(line->PalletNo.IsReadOnly());
    EXPECT_FALSE(line->IsPalletAuto.IsReadOnly());
    EXPECT_DOUBLE_EQ(line->PalletNo, 0);
    EXPECT_TRUE(line->IsPalletAuto);
    EXPECT_DOUBLE_EQ(duty + stamp + conai + transport, 0) << "no excise data";
}

TEST_F(CDGrigliaVuotiTest, APalletCountRebuildsTheRowsWhateverTheUnit) {
    Grid* grid = NewDocument({{"BEER", "CT", 10}});
    DataInt packs = 7;
    // The unit is unknown, so the number of packs keeps its 7, but the rows must be rebuilt all
    // the same because the pallet count has changed.
    grid->DoNrPedane(DataStr("BEER"), DataStr("NOPE"), DataBool(true), DataQty(2), packs);
    EXPECT_EQ(static_cast<int>(packs), 7);
    EXPECT_TRUE(grid->AreRigheGenerate());
    EXPECT_EQ(Rows(grid).size(), 1u);
}

TEST_F(CDGrigliaVuotiTest, APalletNotificationRunsTheLinesHandlersBeforeItReturns) {
    document = dynamic_cast<erp::DSaleDoc*>(manager().RunDocument(kDeliveryNotes));
    ASSERT_NE(document, nullptr);
    Fill(document, "C1", {{"BEER", "PZ", 10}});
    Grid* grid = GridOf(document);
    erp::TSaleDocDetail* line = document->GetLinesDBT()->GetDetail(0);
    ASSERT_DOUBLE_EQ(line->TaxableAmount, 10.0);
    // Setting the field does not run the line's handlers, so the taxable amount stays at 10 until
    // a notification arrives. Reading 20 right after the call shows that the handlers ran before
    // it returned and were not queued for later.
    line->Qty = 20;
    grid->NotifyPalletsChanged(16582, 99999, 16038);
    EXPECT_DOUBLE_EQ(line->TaxableAmount, 10.0) << "no such control: nothing sent";
    grid->NotifyPalletsChanged(16582, IDC_SALES_LINES_GRID, 16038);
    EXPECT_DOUBLE_EQ(line->TaxableAmount, 20.0);
}

// The same warning takes two forms: a background document adds it to its message list as a
// warning, and a document with a window shows it in a box. The script is declared after the
// background part, so it only covers the document with a window.
TEST_F(CDGrigliaVuotiTest, APalletWithoutContainerIsAWarningBoxOrAWarningInTheList) {
    const std::string text = "Attenzione.. La Pedana selezionata non è legata ad un vuoto!!";
    Grid* grid = NewDocument({});
    EXPECT_TRUE(Send(ID_PEDANE_MESSAGE, BN_CLICKED));
    EXPECT_TRUE(document->GetMessages()->WarningFound());
    EXPECT_THAT(document->GetMessages()->ToString(), HasSubstr(text));

    MessageBoxScript script;
    script.Expect(text);
    document = dynamic_cast<erp::DSaleDoc*>(manager().RunDocument(kDeliveryNotes));
    grid = GridOf(document);
    grid->OnPedaneMessage();
    EXPECT_THAT(script.GetUnused(), IsEmpty());
}

// Reports and posting.

TEST_F(CDGrigliaVuotiTest, TheReportRowsAreTheSavedGridsRows) {
    Grid* grid = NewDocument({{"BEER", "CT", 10}});
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    DataStr container;
    DataQty delivered, returned, balance;
    DataMon deposit, market;
    // Rows are asked for by number starting from 1, and the result says whether that row exists.
    // With one saved row, 2 returns false, which is how a report can tell where the rows end. The
    // deposit returned is the value of one container, 1.50, and not the row's amount of 15.
    ASSERT_TRUE(
        grid->RapportoVuoti(DataInt(1), container, delivered, returned, balance, deposit, market));
    EXPECT_EQ(container.GetString(), "CRATE");
    EXPECT_DOUBLE_EQ(delivered, 10);
    EXPECT_DOUBLE_EQ(deposit, 1.5);
    EXPECT_FALSE(
        grid->RapportoVuoti(DataInt(2), container, delivered, returned, balance, deposit, market));
    EXPECT_TRUE(grid->RitornaDataRiferimento().IsEmpty()) << "not an invoice";
    EXPECT_TRUE(grid->DoPrintPDF());
    EXPECT_FALSE(grid->IsPrintPDF()) << "not an invoice";

    Grid* invoiceGrid = NewDocument({}, kInvoices);
    auto* invoice = dynamic_cast<erp::DSaleInvoice*>(document);
    ASSERT_NE(invoice, nullptr);
    // On an invoice, print on save turns the PDF flag on. Running DoPrintPDF again with the option
    // off does not turn it back off. It also returns true on a delivery note, so the outcome has
    // to be read from IsPrintPDF.
    invoice->m_bPrintOnSave = true;
    EXPECT_TRUE(invoiceGrid->DoPrintPDF());
    EXPECT_TRUE(invoiceGrid->IsPrintPDF());
    invoice->m_bPrintOnSave = false;
    EXPECT_TRUE(invoiceGrid->DoPrintPDF());
    EXPECT_TRUE(invoiceGrid->IsPrintPDF()) << "kept for the print under way";
}

// Posting needs the delivery context and its reason, both set before the document opens. The first
// save stores one inventory entry with one detail for the crate row and writes the entry's id back
// into the header, which is how the grid knows that the delivery is posted.
TEST_F(CDGrigliaVuotiTest, TheDeliveryIsPostedAfterTheSaveUnlessTheUserUntickedIt) {
    erp::TInventoryReasons reason;
    reason.Reason = "CONS";
    reason.Description = "Empties delivered";
    Insert(reason);
    SetParameter("ContextDelivery", 1LL);
    SetParameter("DeliveryReason", std::string("CONS"));

    Grid* grid = NewDocument({{"BEER", "CT", 10}});
    ASSERT_NE(grid->GetRegistrazioneVuoti(), nullptr);
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_FALSE(grid->GetTestaVuoti()->Delivery_Id.IsEmpty())
        << document->GetMessages()->ToString();
    EXPECT_EQ(Count("ERP_InventoryEntries"), 1);
    EXPECT_EQ(Count("ERP_InventoryEntriesDetail"), 1);

    Grid* unticked = NewDocument({{"BEER", "CT", 5}});
    // The choice has to be made before SaveRecord, because the posting runs as part of the save.
    // The document is still saved, but its delivery id stays empty and the entry count remains at
    // the 1 left by the first document.
    document->GetUpdateManager()->SetUserChoice("Movimenti Vuoti", false);
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_TRUE(unticked->GetTestaVuoti()->Delivery_Id.IsEmpty());
    EXPECT_EQ(Count("ERP_InventoryEntries"), 1);
}

}  // namespace
