// The containers of a return to a supplier entered with "calicore doc" posted as an inventory
// entry of the return reason, followed through an edit and the two kinds of deletion, checked on
// the stored rows.
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "PurchaseScenario.h"

namespace {

using ::testing::HasSubstr;

class CalicoreReturnPostingsTest : public PurchaseScenario {
protected:
    static constexpr const char* kReturn = "ERP.Sales.Documents.ReturnToSupplier";
    static constexpr const char* kWizard = "ERP.Sales.BatchDocuments.SalesDocDeleting";
    static constexpr const char* kEmptiesEntries =
        "SELECT e.EntryId, e.CustSupp, d.Item, d.Qty, d.SaleDocId, d.SaleDocType "
        "FROM ERP_InventoryEntries e JOIN ERP_InventoryEntriesDetail d ON d.EntryId = e.EntryId "
        "WHERE e.Reason = 'RESV'";

    void SetUp() override {
        PurchaseScenario::SetUp();
        ASSERT_NO_FATAL_FAILURE(Company());
    }
    // The returned containers move by the reason `returnReason`; the return's goods by RESO.
    // Entered once per build on a fresh company and copied by the cases after.
    void Company(const std::string& returnReason = "RESV") const {
        Prepared("CalicoreReturnPostingsTest::Company\n" + returnReason,
                 [&] { EnterCompany(returnReason); });
    }
    void EnterCompany(const std::string& returnReason) const {
        for (const char* reason : {"RESV", "RESO"}) {
            const ProgramRun run = Doc(
                "ERP.Inventory.Documents.InventoryReasons",
                std::string(R"({"header": {"ERP_InventoryReasons_Reason": ")") + reason + "\"}}");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        ASSERT_NO_FATAL_FAILURE(
            MasterData("2.5", R"(, "QV_PurchaseDefault_ReturnReason": ")" + returnReason + "\""));
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
    }
    static std::string Return(int cases, const std::string& reason = "RESO") {
        return R"({"header": {"ERP_SaleDoc_CustSupp": "S1", "ERP_SaleDoc_InventoryReason": ")" +
               reason + R"("}, "grid": "41969", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": )" +
               std::to_string(cases) + R"(, "UnitValue": 10}]})";
    }
    ProgramRun EditReturn(const std::string& json) const {
        const std::filesystem::path file = folder / "edit.json";
        std::ofstream(file) << json;
        return Calicore(std::string("doc ") + kReturn + " --db " + Db() +
                        " --key SaleDocId=1 --json '" + file.string() + "'");
    }
    ProgramRun RunWizard(bool deleteEntries) const {
        const std::filesystem::path file = folder / "wizard.json";
        std::ofstream(file) << R"({"pages": [{"header": {"ReturnsToSupplier": true}},
            {"header": {"DeleteVuotiFornitore": )"
                            << (deleteEntries ? "true" : "false") << "}}]}";
        return Calicore(std::string("run ") + kWizard + " --db " + Db() + " --json '" +
                        file.string() + "'");
    }
};

TEST_F(CalicoreReturnPostingsTest, AReturnPostsItsContainersAndKeepsItsNumber) {
    const ProgramRun run = Doc(kReturn, Return(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Rows entries = Query(kEmptiesEntries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(Rows({{entries[0][1], entries[0][2], entries[0][3], entries[0][4], entries[0][5]}}),
              (Rows{{"S1", "CRATE", 5.0, 1LL, 3407881LL}}));
    EXPECT_EQ(Query("SELECT Return_Id FROM QV_PurchaseEmptyMov"), (Rows{{entries[0][0]}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_PurchaseEmptyMov WHERE ReturnDate = "
                    "(SELECT DocumentDate FROM ERP_SaleDoc)"),
              (Rows{{1LL}}));
    // The entry is dated and numbered by the return: its first reference is the return's number.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_InventoryEntries e JOIN ERP_SaleDoc s "
                    "ON e.PostingDate = s.DocumentDate AND e.DocumentDate = s.DocumentDate "
                    "AND e.DocNo = s.DocNo AND e.ExtRefNo = s.DocNo WHERE e.Reason = 'RESV'"),
              (Rows{{1LL}}));
    // A return is a sales document: its lines name no purchase document.
    EXPECT_EQ(Count("ERP_InventoryEntriesDetail WHERE PurchaseDocId <> 0"), 0);
    // The save readies the return: its number is never emptied.
    EXPECT_EQ(Query("SELECT DocNo <> '' FROM ERP_SaleDoc"), (Rows{{1LL}}));
}

TEST_F(CalicoreReturnPostingsTest, AReturnThatMovesNoStockOrHasNoReturnReasonPostsNothing) {
    ASSERT_EQ(Doc(kReturn, Return(5, "")).exitCode, 0);
    EXPECT_EQ(Query(kEmptiesEntries), Rows());
    TearDown();
    PurchaseScenario::SetUp();
    ASSERT_NO_FATAL_FAILURE(Company(""));
    ASSERT_EQ(Doc(kReturn, Return(4)).exitCode, 0);
    EXPECT_EQ(Count("ERP_SaleDoc"), 1);
    EXPECT_EQ(Count("ERP_InventoryEntries WHERE Notes = 'Movimento vuoti'"), 0);
    EXPECT_EQ(Query("SELECT Return_Id FROM QV_PurchaseEmptyMov"), (Rows{{0LL}}));
}

TEST_F(CalicoreReturnPostingsTest, AFailingPostingExitsThreeWithTheReturnStored) {
    Query(
        "CREATE TRIGGER refuse_empties BEFORE INSERT ON ERP_InventoryEntries "
        "WHEN NEW.Reason = 'RESV' BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    const ProgramRun run = Doc(kReturn, Return(5));
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("Il movimento dei vuoti non è stato registrato correttamente"));
    EXPECT_EQ(Count("ERP_SaleDoc"), 1);
    EXPECT_EQ(Count("QV_PurchaseEmptyMovDetail"), 1);
    EXPECT_EQ(Query(kEmptiesEntries), Rows());
    EXPECT_EQ(Query("SELECT Return_Id FROM QV_PurchaseEmptyMov"), (Rows{{0LL}}));
}

TEST_F(CalicoreReturnPostingsTest, BadInputStoresNeitherTheReturnNorItsPostings) {
    const ProgramRun run = Doc(kReturn, R"({"header": {"ERP_SaleDoc_CustSupp": "S1",
        "ERP_SaleDoc_InventoryReason": "RESO"}, "grid": "41969",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "NoSuchColumn": 1}]})");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("NoSuchColumn"));
    for (const char* table :
         {"ERP_SaleDoc", "QV_PurchaseEmptyMov", "ERP_InventoryEntries", "QV_PurchaseEmptyDue"})
        EXPECT_EQ(Count(table), 0) << table;
}

// Killed just before its postings' commit, the return is posted by the next run.
TEST_F(CalicoreReturnPostingsTest, AReturnKilledBeforeItsPostingsIsPostedByTheNextRun) {
    setenv("CALICORE_TEST_KILL", "commit:2", 1);
    const ProgramRun killed = Doc(kReturn, Return(5));
    unsetenv("CALICORE_TEST_KILL");
    ASSERT_EQ(killed.exitCode, 128 + 9) << killed.output;
    ASSERT_EQ(Count("ERP_SaleDoc"), 1);
    ASSERT_EQ(Query(kEmptiesEntries), Rows());
    EXPECT_EQ(Count("QV_PurchaseEmptyDue"), 1);
    const ProgramRun next = Calicore("init --db " + Db());
    EXPECT_EQ(next.exitCode, 0) << next.output;
    const Rows entries = Query(kEmptiesEntries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(Query("SELECT Return_Id FROM QV_PurchaseEmptyMov"), (Rows{{entries[0][0]}}));
    EXPECT_EQ(Count("QV_PurchaseEmptyDue"), 0);
}

// An edit reposts the grid as it is now; emptied of containers, the entry goes and the link
// with it. An interactive deletion deletes the entry.
TEST_F(CalicoreReturnPostingsTest, TheEntryFollowsTheReturnsEditsAndItsDeletion) {
    ASSERT_EQ(Doc(kReturn, Return(5)).exitCode, 0);
    ProgramRun edit = EditReturn(R"({"grid": "41969", "lines": [{"row": 1, "Qty": 7}]})");
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    const Rows entries = Query(kEmptiesEntries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0][3], DbValue(7.0));
    EXPECT_EQ(Query("SELECT Return_Id FROM QV_PurchaseEmptyMov"), (Rows{{entries[0][0]}}));

    const ProgramRun removal =
        Calicore(std::string("doc ") + kReturn + " --db " + Db() + " --key SaleDocId=1 --delete");
    ASSERT_EQ(removal.exitCode, 0) << removal.output;
    EXPECT_EQ(Count("ERP_SaleDoc"), 0);
    EXPECT_EQ(Query(kEmptiesEntries), Rows());
}

// The sales deletion wizard deletes returns to suppliers; their entries go only when its box
// says so.
TEST_F(CalicoreReturnPostingsTest, TheDeletionWizardDeletesReturnsAndTheirEntriesAsTheBoxSays) {
    for (const bool deleteEntries : {false, true}) {
        SCOPED_TRACE(deleteEntries);
        TearDown();
        SetUp();
        ASSERT_EQ(Doc(kReturn, Return(5)).exitCode, 0);
        ASSERT_EQ(Query(kEmptiesEntries).size(), 1u);
        const ProgramRun run = RunWizard(deleteEntries);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Count("ERP_SaleDoc"), 0);
        EXPECT_EQ(Query("SELECT IsDeleteVuoti FROM QV_PurchaseDefault"),
                  (Rows{{deleteEntries ? 1LL : 0LL}}));
        EXPECT_EQ(Query(kEmptiesEntries).size(), deleteEntries ? 0u : 1u);
    }
}

}  // namespace

namespace {

// With its own goods posting unticked the return's "Movimenti Vuoti" is unticked too: the return
// is stored and posts no containers.
TEST_F(CalicoreReturnPostingsTest, WithoutItsGoodsPostingTheReturnPostsNoContainers) {
    std::string json = Return(5);
    json.insert(1, R"("operations": {"Movimenti di magazzino": false}, )");
    const ProgramRun run = Doc(kReturn, json);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("ERP_SaleDoc"), 1);
    EXPECT_EQ(Count("QV_PurchaseEmptyMovDetail"), 1);
    EXPECT_EQ(Query(kEmptiesEntries), Rows());
    EXPECT_EQ(Query("SELECT Return_Id FROM QV_PurchaseEmptyMov"), (Rows{{0LL}}));
}

// A save refused inside its own road, by a grid row or the goods' entry that cannot be written,
// leaves the company as it was: a new return stores nothing, an edited one stays as it was.
TEST_F(CalicoreReturnPostingsTest, ASaveRefusedOnTheWayChangesNothing) {
    const struct {
        const char* name;
        const char* refusal;
    } cases[] = {
        {"grid row", "ON QV_PurchaseEmptyMovDetail"},
        {"goods entry", "ON ERP_InventoryEntries WHEN NEW.Reason = 'RESO'"},
    };
    const auto stored = [this] {
        std::vector<Rows> tables;
        for (const char* table :
             {"ERP_SaleDoc", "ERP_SaleDocDetail", "QV_PurchaseEmptyMov",
              "QV_PurchaseEmptyMovDetail", "QV_PurchaseEmptyDue", "ERP_InventoryEntries",
              "ERP_InventoryEntriesDetail", "ERP_ItemsStorageQty"})
            tables.push_back(Query(std::string("SELECT * FROM ") + table + " ORDER BY rowid"));
        return tables;
    };
    // `refusal` (none: no refusal) refuses every write it names.
    const auto refuse = [this](const char* refusal) {
        for (const std::string event : {"INSERT", "UPDATE"}) {
            Query("DROP TRIGGER IF EXISTS refuse_" + event);
            if (refusal)
                Query("CREATE TRIGGER refuse_" + event + " BEFORE " + event + " " + refusal +
                      " BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        refuse(c.refusal);
        ProgramRun run = Doc(kReturn, Return(5));
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.exitCode, 3) << run.output;
        EXPECT_THAT(run.output, HasSubstr("disk gone"));
        for (const char* table : {"ERP_SaleDoc", "QV_PurchaseEmptyMov", "ERP_InventoryEntries",
                                  "ERP_ItemsStorageQty", "QV_PurchaseEmptyDue"})
            EXPECT_EQ(Count(table), 0) << table;

        refuse(nullptr);
        ASSERT_EQ(Doc(kReturn, Return(5)).exitCode, 0);
        const std::vector<Rows> before = stored();
        refuse(c.refusal);
        run = EditReturn(R"({"grid": "41969", "lines": [{"row": 1, "Qty": 7}]})");
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.exitCode, 3) << run.output;
        EXPECT_EQ(stored(), before);
    }
}

}  // namespace
