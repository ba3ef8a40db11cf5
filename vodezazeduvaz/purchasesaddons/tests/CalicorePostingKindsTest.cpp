// The containers of a bill of lading entered with "calicore doc" posted as one inventory entry per
// movement kind (delivery, return, one-way), followed through edits, checked on the stored rows.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "PurchaseScenario.h"

namespace {

// Containers of S1 besides CRATE: BOX (deposit 3, market list 4, base price 6) and the one-way
// BOTTLE. Delivered containers move by CARV, returned ones by RESV, one-way ones by PERV.
class CalicorePostingKindsTest : public PurchaseScenario {
protected:
    static constexpr const char* kEntries =
        "SELECT e.Reason, d.Item, d.Qty FROM ERP_InventoryEntries e JOIN "
        "ERP_InventoryEntriesDetail d ON d.EntryId = e.EntryId WHERE e.Reason <> 'ACQ' "
        "ORDER BY e.Reason, d.Item";

    // `parameters`: further fields of the purchase parameters.
    // Entered once per build on a fresh company and copied by the cases after.
    void Company(const std::string& parameters = "") const {
        Prepared("CalicorePostingKindsTest::Company\n" + parameters,
                 [&] { EnterCompany(parameters); });
    }
    void EnterCompany(const std::string& parameters) const {
        ASSERT_NO_FATAL_FAILURE(Reasons({"CARV", "RESV", "PERV", "ACQ"}));
        ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_ContextDelivery": true,
            "QV_PurchaseDefault_DeliveryReason": "CARV", "QV_PurchaseDefault_ContextReturn": true,
            "QV_PurchaseDefault_ReturnReason": "RESV", "QV_PurchaseDefault_OneWayReason": "PERV")" +
                                                      parameters));
        const char* entries[][2] = {
            {"ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "BOX",
                "ERP_Item_Description": "Cassetta", "ERP_Item_BasePrice": 6,
                "ERP_Item_HasSuppliers": true}})"},
            {"ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "BOTTLE",
                "ERP_Item_Description": "Bottiglia", "ERP_Item_HasSuppliers": true}})"},
            {"ERP.Items.Documents.ItemsSuppliers", R"({"header": {"ERP_ItemSuppliers_Item": "BOX",
                "ERP_ItemSuppliers_Supplier": "S1", "QV_PurchaseEmpty_IsEmpty": true,
                "QV_PurchaseEmpty_DepositValue": 3, "QV_PurchaseEmpty_MarketListValue": 4,
                "QV_PurchaseEmpty_IsDeposit": true}})"},
            {"ERP.Items.Documents.ItemsSuppliers", R"({"header": {
                "ERP_ItemSuppliers_Item": "BOTTLE", "ERP_ItemSuppliers_Supplier": "S1",
                "QV_PurchaseEmpty_IsEmpty": true, "QV_PurchaseEmpty_IsOneWay": true}})"},
        };
        for (const auto& [ns, json] : entries) {
            const ProgramRun run = Doc(ns, json);
            ASSERT_EQ(run.exitCode, 0) << ns << run.output;
        }
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
    }
    // A bill of `cases` cases of BEER (a CRATE each) moving stock by ACQ, with the grid rows
    // typed: `rows`, JSON objects. ACQ moves no goods, but posts their entry: the queries of
    // the containers' entries leave it out.
    static std::string Bill(int cases, const std::string& rows) {
        return R"({"header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_Reason": "ACQ"},
            "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": )" +
               std::to_string(cases) + R"(, "UnitValue": 10}],
            "commands": [{"grid": "42357", "lines": [)" +
               rows + "]}]}";
    }
    Rows Links() const {
        return Query(
            "SELECT Delivery_Id <> 0, Return_Id <> 0, ReturnDate <> '1799-12-31 00:00:00', "
            "OneWay_Id <> 0 "
            "FROM QV_PurchaseEmptyMov");
    }
};

// Each kind takes only its own rows with a quantity of its own: the one-way BOTTLE only in the
// one-way entry, the CRATE delivered but not returned only in the delivery entry.
TEST_F(CalicorePostingKindsTest, EachKindPostsItsOwnRows) {
    ASSERT_NO_FATAL_FAILURE(Company());
    const ProgramRun run = Doc(kBillOfLading, Bill(5, R"({"Vuoto": "BOX", "ManualReturnedQty": 3},
        {"Vuoto": "BOTTLE", "ManualDeliveredQty": 2})"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query(kEntries),
              (Rows{{"CARV", "CRATE", 5.0}, {"PERV", "BOTTLE", 2.0}, {"RESV", "BOX", 3.0}}));
    EXPECT_EQ(Links(), (Rows{{1LL, 1LL, 1LL, 1LL}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_PurchaseEmptyMov g JOIN ERP_InventoryEntries e ON "
                    "e.EntryId IN (g.Delivery_Id, g.Return_Id, g.OneWay_Id)"),
              (Rows{{3LL}}));
}

// An edit that takes the returns away deletes the return entry and its link while the delivery
// entry follows the new quantity; the one-way containers first typed in the edit get their entry.
TEST_F(CalicorePostingKindsTest, AnEditPostsWhatIsDueAndDropsWhatIsNot) {
    ASSERT_NO_FATAL_FAILURE(Company());
    ASSERT_EQ(Doc(kBillOfLading, Bill(5, R"({"Vuoto": "BOX", "ManualReturnedQty": 3})")).exitCode,
              0);
    ASSERT_EQ(Links(), (Rows{{1LL, 1LL, 1LL, 0LL}}));
    const Rows delivery = Query("SELECT Delivery_Id FROM QV_PurchaseEmptyMov");
    const ProgramRun run = Edit(kBillOfLading, 1, R"({
        "grid": "41119", "lines": [{"row": 1, "Qty": 7}],
        "commands": [{"grid": "42357", "lines": [{"row": 2, "ManualReturnedQty": 0},
                                                 {"Vuoto": "BOTTLE", "ManualDeliveredQty": 2}]}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query(kEntries), (Rows{{"CARV", "CRATE", 7.0}, {"PERV", "BOTTLE", 2.0}}));
    EXPECT_EQ(Links(), (Rows{{1LL, 0LL, 0LL, 1LL}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_PurchaseEmptyMov g JOIN ERP_InventoryEntries e ON "
                    "e.EntryId IN (g.Delivery_Id, g.OneWay_Id)"),
              (Rows{{2LL}}));
}

// A credit note gives its containers back: the crates of its cases go out by the return reason,
// and the one-way bottles typed on its grid, which it delivers none of, post no line of nothing
// (nor an entry without lines), on its first save or on an edit.
TEST_F(CalicorePostingKindsTest, ACreditNotePostsNoLineOfNothing) {
    ASSERT_NO_FATAL_FAILURE(Company());
    const char* zeroLines = "SELECT COUNT(*) FROM ERP_InventoryEntriesDetail WHERE Qty = 0";
    ProgramRun run = Doc(kCreditNote, Bill(5, R"({"Vuoto": "BOTTLE", "ManualReturnedQty": 2})"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Empty, TotalDeliveredQty, TotalReturnedQty FROM "
                    "QV_PurchaseEmptyMovDetail ORDER BY Line"),
              (Rows{{"CRATE", 0.0, 5.0}, {"BOTTLE", 0.0, 2.0}}));
    EXPECT_EQ(Query(kEntries), (Rows{{"RESV", "CRATE", 5.0}}));
    EXPECT_EQ(Query(zeroLines), (Rows{{0LL}}));
    EXPECT_EQ(Links(), (Rows{{0LL, 1LL, 1LL, 0LL}}));

    run = Edit(kCreditNote, 1, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 7}],
        "commands": [{"grid": "42357", "lines": [{"row": 2, "ManualReturnedQty": 3}]}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query(kEntries), (Rows{{"RESV", "CRATE", 7.0}}));
    EXPECT_EQ(Query(zeroLines), (Rows{{0LL}}));
    EXPECT_EQ(Links(), (Rows{{0LL, 1LL, 1LL, 0LL}}));
    EXPECT_EQ(ContainerEntries(), 1);
}

// The containers are valued the way the parameters choose, at their market list value when they
// choose none; the amount is the quantity at that value. Each choice on a company of its own, side
// by side.
struct ContainersValueChoice {
    const char* name;
    const char* parameters;
    double unitValue;
};

void PrintTo(const ContainersValueChoice& c, std::ostream* os) {
    *os << c.name;
}

class CalicorePostingKindsValueTest : public CalicorePostingKindsTest,
                                      public ::testing::WithParamInterface<ContainersValueChoice> {
};

TEST_P(CalicorePostingKindsValueTest, TheParametersChooseTheContainersValue) {
    const ContainersValueChoice& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Company(c.parameters));
    const ProgramRun run = Doc(kBillOfLading, Bill(5, R"({"Vuoto": "BOX",
        "ManualDeliveredQty": 2})"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT ROUND(UnitValue, 2), ROUND(LineAmount, 2) FROM "
                    "ERP_InventoryEntriesDetail WHERE Item = 'BOX'"),
              (Rows{{c.unitValue, 2 * c.unitValue}}));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, CalicorePostingKindsValueTest,
    ::testing::Values(ContainersValueChoice{"NoneChosen", "", 4.0},
                      ContainersValueChoice{
                          "MarketList", R"(, "QV_PurchaseDefault_MarketListDelivery": true)", 4.0},
                      ContainersValueChoice{"Deposit",
                                            R"(, "QV_PurchaseDefault_DepositDelivery": true)", 3.0},
                      ContainersValueChoice{
                          "BasePrice", R"(, "QV_PurchaseDefault_BasePriceDelivery": true)", 6.0}));

}  // namespace

namespace {

// One reason for delivered and returned containers takes only the rows with both quantities:
// a bill whose rows all lack one posts no entry and links none.
TEST_F(CalicorePostingKindsTest, ABillWhoseRowsAreAllLeftOutPostsNoEntry) {
    ASSERT_NO_FATAL_FAILURE(Company(R"(, "QV_PurchaseDefault_ReturnReason": "CARV")"));
    ProgramRun run = Doc(kBillOfLading, Bill(5, R"({"Vuoto": "BOX", "ManualReturnedQty": 3})"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ContainerEntries(), 0);
    EXPECT_EQ(Links(), (Rows{{0LL, 0LL, 0LL, 0LL}}));
    // The crates that come back as well: their row has both and moves as delivered.
    run = Edit(kBillOfLading, 1, R"({"commands": [{"grid": "42357",
        "lines": [{"row": 1, "ManualReturnedQty": 2}]}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query(kEntries), (Rows{{"CARV", "CRATE", 5.0}, {"CARV", "CRATE", 2.0}}));
}

}  // namespace

namespace {

// Empties kept independent of the document: its saves post nothing, and the next save of a
// document takes back the entry an earlier save posted before they were, as entering it now
// posts none; a deletion deletes the entry still linked.
TEST_F(CalicorePostingKindsTest, IndependentEmptiesPostNothingButGoWithTheDocument) {
    ASSERT_NO_FATAL_FAILURE(Company());
    ASSERT_EQ(Doc(kBillOfLading, Bill(5, "")).exitCode, 0);
    ASSERT_EQ(Doc(kBillOfLading, Bill(6, "")).exitCode, 0);
    ASSERT_EQ(Query(kEntries), (Rows{{"CARV", "CRATE", 5.0}, {"CARV", "CRATE", 6.0}}));
    const std::filesystem::path file = folder / "independent.json";
    std::ofstream(file) << R"({"header": {"QV_PurchaseDefault_IndipendentEmpty": true}})";
    ProgramRun run = Calicore(std::string("doc ") + kParameters + " --db " + Db() +
                              " --key Default_Id=1 --json '" + file.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    ASSERT_EQ(Doc(kBillOfLading, Bill(3, "")).exitCode, 0);
    run = Edit(kBillOfLading, 1, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 7}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query(kEntries), (Rows{{"CARV", "CRATE", 6.0}}));
    EXPECT_EQ(Query("SELECT Document_Id, Delivery_Id <> 0 FROM QV_PurchaseEmptyMov ORDER BY 1"),
              (Rows{{1LL, 0LL}, {2LL, 1LL}, {3LL, 0LL}}));

    run = Calicore(std::string("doc ") + kBillOfLading + " --db " + Db() +
                   " --key PurchaseDocId=2 --delete");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ContainerEntries(), 0);
}

}  // namespace
