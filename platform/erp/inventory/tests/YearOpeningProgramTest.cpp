// The next year's opening that the inventory closing gives an item, and that every later save
// moving the closed year's stock writes again, through the calicore program on a fresh company
// with every library loaded, read back from the stored rows; each save that writes it is also
// killed before each commit and completed by the next run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"
#include "testing/TestKillSetting.h"

namespace year_opening_program {

using Rows = std::vector<std::vector<DbValue>>;

constexpr const char* kClosing = "ERP.Inventory.BatchDocuments.InventoryClosing";
constexpr const char* kEntries = "ERP.Inventory.Documents.InventoryEntries";

class YearOpeningProgramTest : public CalicoreScenario {
protected:
    YearOpeningProgramTest() : CalicoreScenario("year-opening-") {}

    // A storage, a reason that brings goods into it, and two items that hold nothing yet.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CalicoreScenario::SetUp());
        const struct {
            const char* ns;
            const char* json;
        } masters[] = {
            {"ERP.Inventory.Documents.Storages", R"({"header": {"ERP_Storages_Storage": "MAIN"}})"},
            {"ERP.Inventory.Documents.InventoryReasons",
             R"({"header": {"ERP_InventoryReasons_Reason": "CAR",
                            "ERP_InventoryReasons_Phase1ReceivedAction": "Increase",
                            "ERP_InventoryReasons_StoragePhase1": "MAIN"}})"},
            {"ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "BEER"}})"},
            {"ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "WINE"}})"},
        };
        for (const auto& master : masters)
            ASSERT_EQ(DocOn(master.ns, "2025-12-01", master.json).exitCode, 0) << master.ns;
    }

    // `calicore doc` on the working date; with a key, the stored document, and with "--delete"
    // after it, deleted.
    ProgramRun DocOn(const std::string& ns, const std::string& date, const std::string& json,
                     const std::string& key = "") const {
        std::string args = "doc " + ns + " --db " + Db() + " --date " + date;
        if (!json.empty()) {
            const auto file = folder / "doc.json";
            std::ofstream(file) << json;
            args += " --json '" + file.string() + "'";
        }
        return Calicore(args + (key.empty() ? "" : " --key " + key));
    }
    // `qty` of `item` brought into MAIN on `date`, entered on `working`; the entry's id.
    long long Receive(const std::string& item, int qty, const std::string& date,
                      const std::string& working) const {
        const ProgramRun run = DocOn(kEntries, working,
                                     R"({"header": {"ERP_InventoryEntries_Reason": "CAR",
                                 "ERP_InventoryEntries_PostingDate": ")" +
                                         date + R"(", "ERP_InventoryEntries_StoragePhase1": "MAIN"},
                      "lines": [{"Item": ")" +
                                         item + R"(", "Qty": )" + std::to_string(qty) + "}]}");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return std::get<long long>(Query("SELECT MAX(EntryId) FROM ERP_InventoryEntries")[0][0]);
    }
    ProgramRun Close(int year, const std::string& working) const {
        const auto file = folder / "closing.json";
        std::ofstream(file) << R"({"header": {"FiscalYear": )" << year << "}}";
        return Calicore(std::string("run ") + kClosing + " --db " + Db() + " --date " + working +
                        " --json '" + file.string() + "'");
    }
    // A step that must be done, first killed before its commit and completed by the next run;
    // what the completed step said.
    std::string KilledThenDone(const std::function<ProgramRun()>& step) const {
        {
            const TestKillSetting kill("commit:1");
            const ProgramRun killed = step();
            EXPECT_TRUE(TestKillSetting::Killed(killed.exitCode)) << killed.output;
        }
        EXPECT_EQ(Calicore("init --db " + Db()).exitCode, 0);
        const ProgramRun done = step();
        EXPECT_EQ(done.exitCode, 0) << done.output;
        return done.output;
    }
    // Every stored row of the item's fiscal data and stock, each led by its table.
    Rows RowsOf(const std::string& item) const {
        Rows rows;
        for (const char* table : {"ERP_ItemsFiscalData", "ERP_ItemsStorageQty"})
            for (auto row : Query(std::string("SELECT FiscalYear, FiscalPeriod FROM ") + table +
                                  " WHERE Item = '" + item + "' ORDER BY 1, 2")) {
                row.insert(row.begin(), table);
                rows.push_back(std::move(row));
            }
        return rows;
    }
    Rows OpeningOf(const std::string& item) const {
        return Query(
            "SELECT FiscalYear, FiscalPeriod, OpeningQty FROM ERP_ItemsFiscalData WHERE Item = '" +
            item + "' AND Storage = '-' ORDER BY 1, 2");
    }
};

// The closing skips an item that holds nothing; a December entry saved after it gives the item
// an opening in the new year, and its deletion takes that row back with the stock it moved, as
// closing again would.
TEST_F(YearOpeningProgramTest, AnOpeningASavedEntryGaveAnItemTheClosingSkippedGoesWithTheEntry) {
    Receive("BEER", 24, "2025-12-10", "2025-12-10");
    const ProgramRun closed = Close(2025, "2026-01-05");
    ASSERT_EQ(closed.exitCode, 0) << closed.output;
    ASSERT_EQ(RowsOf("WINE"), Rows{});

    const long long wine = Receive("WINE", 6, "2025-12-20", "2026-01-07");
    EXPECT_EQ(OpeningOf("WINE"), (Rows{{2026LL, 1LL, 6.0}}));

    KilledThenDone([&] {
        return DocOn(kEntries, "2026-01-08", "", "EntryId=" + std::to_string(wine) + " --delete");
    });
    EXPECT_EQ(RowsOf("WINE"), Rows{}) << "the entry's stock and the opening it gave are gone";
    EXPECT_EQ(OpeningOf("BEER"), (Rows{{2026LL, 1LL, 24.0}}))
        << "an opening the closing gave stays";
}

// A year whose items carry nothing into the next is closed all the same, so that a December
// entry saved afterwards gives the new year its opening as in any closed year; the closing run
// again on it has nothing to do, fails saying so and stores nothing.
TEST_F(YearOpeningProgramTest, AClosingWithNothingToCarryClosesTheYearForTheSavesAfterIt) {
    const std::string closed = KilledThenDone([&] { return Close(2025, "2026-01-05"); });
    EXPECT_THAT(closed, ::testing::HasSubstr(
                            "Nessun articolo da chiudere nell'esercizio 2025: l'esercizio è "
                            "registrato come chiuso"));
    EXPECT_EQ(Query("SELECT FiscalYear FROM ERP_InventoryClosings"), (Rows{{2025LL}}));
    EXPECT_EQ(Count("ERP_ItemsFiscalData"), 0);

    const auto before = Dump();
    const ProgramRun again = Close(2025, "2026-01-06");
    EXPECT_EQ(again.exitCode, 1) << again.output;
    EXPECT_THAT(again.output, ::testing::HasSubstr(
                                  "Nessun articolo da chiudere nell'esercizio 2025, già chiuso"));
    EXPECT_EQ(Dump(), before);

    Receive("WINE", 6, "2025-12-20", "2026-01-07");
    EXPECT_EQ(OpeningOf("WINE"), (Rows{{2026LL, 1LL, 6.0}}));
}

}  // namespace year_opening_program
