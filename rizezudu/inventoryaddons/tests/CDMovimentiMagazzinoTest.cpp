// Inventory entries of the loan reasons, entered in their window, move the lent goods of the
// branch named on their loan tab and schedule the interventions of delivered goods.
#include <gmock/gmock.h>

#include "LendStockFixture.h"
#include "tbges/CDiagnostic.h"

using ::testing::HasSubstr;

namespace lendstocktests {

namespace {

// The values the tests expect in FreeLoanAction, one for each loan reason. None is 0, which the
// first test uses for a reason that moves nothing.
constexpr long long kDelivery = 459735040;
constexpr long long kReturn = 459735041;
constexpr long long kInventory = 459735042;
constexpr long long kSale = 459735043;

}  // namespace

using CDMovimentiMagazzinoTest = LendStockFixture;

TEST_F(CDMovimentiMagazzinoTest, EachLoanReasonMovesTheLentGoodsOfTheBranchOnItsTab) {
    struct Case {
        const char* reason;
        long long action;  // 0: no movement
    };
    // The first four reasons are the ones the fixture writes into the loan parameters. ALTRO is
    // stored as a reason too, but no parameter names it, so its entry must leave no movement.
    const Case cases[] = {
        {"CONS", kDelivery}, {"RESO", kReturn}, {"INV", kInventory}, {"VEND", kSale}, {"ALTRO", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Only the movements are cleared between cases, so the query below sees one entry's rows.
        // The branch rows are left to add up, and the count of 5 after the loop relies on that.
        company.GetConnection().Execute("DELETE FROM QV_FreeLoanMoviments");
        // BIRRA has no loan record, so of the two lines only FRIGO may move. That is why one row
        // with InvEntryLine 1 is expected.
        ASSERT_TRUE(Enter(c.reason, "02", {{"FRIGO", 1}, {"BIRRA", 6}}))
            << document->GetMessages()->ToString();
        const Rows moved = Query(
            "SELECT CustomerBranch, Customer, Branch, FreeLoanAction, Item, Description, Qty, "
            "PlantDate, FiscalYear, InvEntryLine FROM QV_FreeLoanMoviments");
        if (!c.action) {
            EXPECT_TRUE(moved.empty());
            continue;
        }
        // C00102 is the customer code C001 followed by branch 02. The description is that of the
        // loan record, "FRIGO in comodato", and not the item's own "FRIGO item".
        EXPECT_EQ(moved, (Rows{{"C00102", "C001", "02", c.action, "FRIGO", "FRIGO in comodato", 1.0,
                                "2025-01-31 00:00:00", 2025LL, 1LL}}));
    }
    // Every entry keeps its branch row, the one without loan goods too.
    EXPECT_EQ(Count("QV_FreeLoanMovBranch"), 5);
}

TEST_F(CDMovimentiMagazzinoTest, NothingMovesWithoutParametersOrWithoutALentGood) {
    // The parameters are in place here and the good is not a lent one. The second entry turns this
    // round, with a lent good and no parameters.
    ASSERT_TRUE(Enter("CONS", "02", {{"BIRRA", 6}}));
    company.GetConnection().Execute("DELETE FROM QV_FreeLoanDefault");
    // The pointer is cleared because the document it names is about to be closed. Enter then opens
    // a new one, which starts with the parameters already gone.
    document = nullptr;
    AfxGetTbCmdManager()->CloseAllDocuments();
    ASSERT_TRUE(Enter("CONS", "02", {{"FRIGO", 1}}));
    // Counts cannot be negative, so a sum of 0 proves that both tables are empty.
    EXPECT_EQ(Count("QV_FreeLoanMoviments") + Count("QV_BranchPlants"), 0);
}

TEST_F(CDMovimentiMagazzinoTest, ADeliveryOfTwoGoodsSchedulesEveryPlanRowOfEach) {
    // Three SPINA rows fall on the same day and take successive hours, in seconds from midnight:
    // 28800 is 08:00, 32400 is 09:00, 36000 is 10:00. REV, at 60, lands on 30 March and starts
    // again from 08:00. FRIGO shares 28 February with SPINA but also starts at 08:00, because the
    // hours are counted for each good's plan by itself.
    Plan(1, "SPINA", "SAN", 30);
    Plan(2, "SPINA", "MAN", 30);
    Plan(3, "SPINA", "PUL", 30);
    Plan(4, "SPINA", "REV", 60);
    Plan(5, "FRIGO", "SAN", 30);
    // A quantity of 2 is still one movement and one run of the plan, so FRIGO gives a single
    // intervention.
    ASSERT_TRUE(Enter("CONS", "01", {{"SPINA", 1, "bancone"}, {"FRIGO", 2}}))
        << document->GetMessages()->ToString();
    EXPECT_EQ(Query("SELECT Line, Item, EntryId, InvEntryLine, EntryNotes FROM "
                    "QV_FreeLoanMoviments ORDER BY Line"),
              (Rows{{1LL, "SPINA", 1LL, 1LL, "bancone"}, {2LL, "FRIGO", 1LL, 2LL, ""}}));
    // 31 January counts as the 30th: thirty days later is the end of February.
    EXPECT_EQ(
        Query("SELECT Item, Intervention, InterventionDate, StartingHour, EndingHour, "
              "Month, FiscalYear, EntryId, InvEntryLine, IsCancelled "
              "FROM QV_BranchInterventions ORDER BY Line"),
        (Rows{{"SPINA", "SAN", "2025-02-28 00:00:00", 28800LL, 32400LL, 2LL, 2025LL, 1LL, 1LL, 0LL},
              {"SPINA", "MAN", "2025-02-28 00:00:00", 32400LL, 36000LL, 2LL, 2025LL, 1LL, 1LL, 0LL},
              {"SPINA", "PUL", "2025-02-28 00:00:00", 36000LL, 39600LL, 2LL, 2025LL, 1LL, 1LL, 0LL},
              {"SPINA", "REV", "2025-03-30 00:00:00", 28800LL, 32400LL, 3LL, 2025LL, 1LL, 1LL, 0LL},
              {"FRIGO", "SAN", "2025-02-28 00:00:00", 28800LL, 32400LL, 2LL, 2025LL, 1LL, 2LL,
               0LL}}));
}

TEST_F(CDMovimentiMagazzinoTest, AnInterventionInAClosingPeriodIsCancelledWithItsNote) {
    Plan(1, "FRIGO", "SAN", 30);
    // The delivery of 31 January 2025 schedules 28 February, which is the last day of the first
    // period and also inside the second. The note must give 1 February as the start, which shows
    // that the end day counts as closed and that the lowest line wins.
    Closed("C00101", 1, DataDate(1, 2, 2025), DataDate(28, 2, 2025));
    Closed("C00101", 2, DataDate(20, 2, 2025), DataDate(10, 3, 2025));
    ASSERT_TRUE(Enter("CONS", "01", {{"FRIGO", 1}}, "2024-01-31"));  // 29 Feb 2024: no period
    ASSERT_TRUE(Enter("CONS", "01", {{"FRIGO", 1}}));
    const Rows rows = Query(
        "SELECT InterventionDate, IsCancelled, Notes, Month FROM QV_BranchInterventions "
        "ORDER BY Line");
    ASSERT_EQ(rows.size(), 2u);
    // The date outside both periods keeps its month and an empty note, while the cancelled row
    // below is expected with month 0.
    EXPECT_EQ(rows[0], (std::vector<DbValue>{"2024-02-29 00:00:00", 0LL, "", 2LL}));
    EXPECT_EQ(rows[1][1], DbValue(1LL));
    EXPECT_EQ(rows[1][3], DbValue(0LL));
    EXPECT_THAT(std::get<std::string>(rows[1][2]), HasSubstr("La Sede è chiusa per ferie dal : "));
    EXPECT_THAT(std::get<std::string>(rows[1][2]), HasSubstr(DataDate(1, 2, 2025).FormatData()));
}

TEST_F(CDMovimentiMagazzinoTest, AnEditRewritesTheMovementsAndABranchChangeMovesThem) {
    Plan(1, "FRIGO", "SAN", 30);
    ASSERT_TRUE(Enter("CONS", "01", {{"FRIGO", 1}}));
    ASSERT_TRUE(Press(ID_EXTDOC_EDIT));
    ASSERT_TRUE(TypeLines({{"SPINA", 3}}));
    ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
    EXPECT_EQ(Query("SELECT CustomerBranch, Item FROM QV_FreeLoanMoviments ORDER BY Line"),
              (Rows{{"C00101", "FRIGO"}, {"C00101", "SPINA"}}));
    EXPECT_EQ(Query("SELECT Item, InterventionId FROM QV_BranchInterventions"),
              (Rows{{"FRIGO", 1LL}}))
        << "the one scheduled stands, under its number";

    // Only the branch is changed this time. Movements and intervention must both turn up under
    // C00102, with none left under C00101.
    ASSERT_TRUE(Press(ID_EXTDOC_EDIT));
    ASSERT_TRUE(TypeBranch("02"));
    ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
    EXPECT_EQ(Query("SELECT CustomerBranch, Item FROM QV_FreeLoanMoviments ORDER BY Line"),
              (Rows{{"C00102", "FRIGO"}, {"C00102", "SPINA"}}));
    EXPECT_EQ(Query("SELECT CustomerBranch, Item FROM QV_BranchInterventions ORDER BY Line"),
              (Rows{{"C00102", "FRIGO"}}));
    EXPECT_EQ(Query("SELECT CustomerBranch FROM QV_BranchPlants"), (Rows{{"C00102"}}))
        << "the branch the goods left holds nothing more";

    // The document still shows the saved entry, so the toolbar deletes that one.
    ASSERT_TRUE(Press(ID_EXTDOC_DELETE));
    EXPECT_EQ(Count("QV_FreeLoanMoviments") + Count("QV_BranchInterventions"), 0);
    EXPECT_EQ(Count("QV_BranchPlants"), 0) << "plants left empty keep no customer";
}

// Plants that hold more than the entry's goods stay when the entry goes: a closing period of
// the branch, or notes typed on them.
TEST_F(CDMovimentiMagazzinoTest, PlantsHoldingMoreThanTheEntrysGoodsStayWhenItIsDeleted) {
    // Each statement gives the plants one thing to hold besides the entry's goods. They run after
    // the entry is posted, since the UPDATE needs the plants row that the posting creates.
    const char* const more[] = {
        "INSERT INTO QV_BranchAvailability (Line, CustomerBranch, Customer, Branch) "
        "VALUES (1, 'C00101', 'C001', '01')",
        "UPDATE QV_BranchPlants SET Notes = 'bancone'"};
    for (const char* sql : more) {
        SCOPED_TRACE(sql);
        ASSERT_TRUE(Enter("CONS", "01", {{"FRIGO", 1}}));
        company.GetConnection().Execute(sql);
        ASSERT_TRUE(Press(ID_EXTDOC_DELETE));
        EXPECT_EQ(Count("QV_FreeLoanMoviments"), 0);
        EXPECT_EQ(Count("QV_BranchPlants"), 1);
        // The plants outlive the entry by design, so they are removed by hand. Otherwise the next
        // pass would begin with plants already there, and its count of 1 would prove nothing.
        company.GetConnection().Execute("DELETE FROM QV_BranchAvailability");
        company.GetConnection().Execute("DELETE FROM QV_BranchPlants");
    }
}

TEST_F(CDMovimentiMagazzinoTest, AnEntryWithoutBranchMovesGoodsUnderTheCustomerAlone) {
    ASSERT_TRUE(Enter("CONS", "", {{"FRIGO", 1}}));
    // The branch row is written even when the branch is empty.
    EXPECT_EQ(Query("SELECT Document_Id, MovimenBranch FROM QV_FreeLoanMovBranch"),
              (Rows{{1LL, ""}}));
    // With nothing to append, the key is the customer code alone.
    EXPECT_EQ(Query("SELECT CustomerBranch FROM QV_FreeLoanMoviments"), (Rows{{"C001"}}));
}

// The plants document refuses its save: the entry is refused with it and nothing stays.
TEST_F(CDMovimentiMagazzinoTest, APlantsDocumentThatCannotSaveRefusesTheEntry) {
    // The trigger aborts any insert of a movement, so the save fails inside the database after the
    // entry has started to post.
    company.GetConnection().Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON QV_FreeLoanMoviments "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // Opening first keeps a window that fails to open apart from the refusal expected of Enter.
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Enter("CONS", "01", {{"FRIGO", 1}}));
    // Enter also answers false when a field cannot be typed. The messages show that it was the
    // posting that failed: the 74 underscores are the separator InLoanTransaction puts before its
    // failure text.
    const std::string messages = document->GetMessages()->ToString();
    EXPECT_THAT(messages, HasSubstr(std::string(74, '_')));
    EXPECT_THAT(messages,
                HasSubstr("Il movimento di rizezudu non è stato registrato correttamente"));
    // The entry and its branch row must be undone together with the plants, so all four tables are
    // checked.
    for (const char* table : {"ERP_InventoryEntries", "QV_FreeLoanMovBranch", "QV_BranchPlants",
                              "QV_FreeLoanMoviments"})
        EXPECT_EQ(Count(table), 0) << table;
}

}  // namespace lendstocktests
