// The inventory lot initialisation run through the host program on a fresh company whose
// stock was entered with inventory entries.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <tuple>

#include "PlanScenario.h"

using ::testing::HasSubstr;

namespace {

// Seeds a company with lot-managed items in positive, negative and disabled states, then runs the
// lot initialisation on it with a JSON of header, ticks, commands and answers. The cases read the
// result in two places: the grid and header the program prints, and the lot and lot storage
// tables. Their expected figures come from the seeding: 10 of L1, 5 of L2, 3 short of L4, and A0's
// lot OLD, which shows whether a run replaced the lots or left them alone.
class LotsScenarioTest : public PlanScenario {
protected:
    void SetUp() override {
        PlanScenario::SetUp();
        Prepared("LotsScenarioTest::StartingCompany", [this] { StartingCompany(); });
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void StartingCompany() {
        // The storage comes first because both reasons name MAG. CAR sets the received action and
        // SCA the issued one, with the same value, so one adds stock and the other takes it away.
        const struct {
            const char* ns;
            const char* json;
        } steps[] = {
            {"ERP.Inventory.Documents.Storages", R"({"header": {"ERP_Storages_Storage": "MAG"}})"},
            {"ERP.Inventory.Documents.InventoryReasons",
             R"({"header": {"ERP_InventoryReasons_Reason": "CAR",
                            "ERP_InventoryReasons_Phase1ReceivedAction": 6291457,
                            "ERP_InventoryReasons_Storage": "MAG",
                            "ERP_InventoryReasons_StoragePhase1": "MAG"}})"},
            {"ERP.Inventory.Documents.InventoryReasons",
             R"({"header": {"ERP_InventoryReasons_Reason": "SCA",
                            "ERP_InventoryReasons_Phase1IssuedAction": 6291457,
                            "ERP_InventoryReasons_Storage": "MAG",
                            "ERP_InventoryReasons_StoragePhase1": "MAG"}})"},
        };
        for (const auto& step : steps) {
            const CalicoreRun run = Doc(step.ns, step.json);
            // A fatal assertion leaves only the function it stands in, which is why the helper
            // calls below are wrapped in ASSERT_NO_FATAL_FAILURE: without it the seeding would go
            // on after a failed step.
            ASSERT_EQ(run.exitCode, 0) << step.ns << ": " << run.output;
        }
        // A0 is not kept by lot; L1 keeps 30 days, L2 does not expire; L4 is sold short; Z9 is
        // disabled.
        ASSERT_NO_FATAL_FAILURE(Item("A0", ""));
        // The extra text is spliced into the header object after its last field, hence the leading
        // comma. The empty supplier also skips the item's supplier document.
        ASSERT_NO_FATAL_FAILURE(Item("L1", "", R"(, "ERP_ItemsGoodsData_LotManaged": true,
                                                  "ERP_ItemsGoodsData_ShelfLife": 30)"));
        ASSERT_NO_FATAL_FAILURE(Item("L2", "", R"(, "ERP_ItemsGoodsData_LotManaged": true)"));
        ASSERT_NO_FATAL_FAILURE(Item("L4", "", R"(, "ERP_ItemsGoodsData_LotManaged": true)"));
        ASSERT_NO_FATAL_FAILURE(Item("Z9", "", R"(, "ERP_ItemsGoodsData_LotManaged": true,
                                                  "ERP_Item_Disabled": true)"));
        // SCA issues 3 of L4, which never received any, so its stock is 0 - 3 = -3. Both entries
        // are dated before the 10 March of the runs.
        for (
            const char* entry :
            {R"({"header": {"ERP_InventoryEntries_Reason": "CAR", "ERP_InventoryEntries_StoragePhase1": "MAG"},
                  "lines": [{"Item": "L1", "Qty": 10}, {"Item": "L2", "Qty": 5},
                            {"Item": "Z9", "Qty": 1}]})",
             R"({"header": {"ERP_InventoryEntries_Reason": "SCA", "ERP_InventoryEntries_StoragePhase1": "MAG"},
                  "lines": [{"Item": "L4", "Qty": 3}]})"}) {
            const CalicoreRun run =
                DocOn("ERP.Inventory.Documents.InventoryEntries", entry, "2026-02-20");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        // L1's last cost of March typed on the item's fiscal data, and a lot of A0 from before.
        for (const auto& [ns, key, json] :
             {std::tuple{"ERP.Items.Documents.Items", "Item=L1",
                         R"({"header": {"ERP_ItemsFiscalData_LastCost": 2.5}})"},
              std::tuple{"ERP.Inventory.Documents.Lots", "Item=A0",
                         R"({"lines": [{"Lot": "OLD", "Description": "vecchio",
                                        "OnHandQty": 4}]})"}}) {
            // The key makes this a change to a stored record instead of a new one. The date puts
            // L1's cost in period 3 of 2026, the row the UPDATE below addresses.
            const CalicoreRun run = DocOn(ns, json, "2026-03-10", key);
            ASSERT_EQ(run.exitCode, 0) << ns << ": " << run.output;
        }
        // Only a purchase save writes the net last cost, and its purchase hook is not built yet.
        Sql("UPDATE ERP_ItemsFiscalData SET LastCostNet = 2.0 WHERE FiscalYear = 2026 AND "
            "FiscalPeriod = 3 AND Item = 'L1' AND Storage = '-'");
    }
    // Takes Run's default date, 2026-03-10, on which the lot date, the expiry and the fiscal
    // period expected below depend.
    CalicoreRun Lots(const std::string& json) const { return Run(kLots, json); }
};

// A0 and Z9 stay out of the list, Z9 in spite of its stock of 1; L4 is listed but not ticked.
TEST_F(LotsScenarioTest, TheGridListsTheLotItemsWithTheirStock) {
    const CalicoreRun run = Lots(R"({"commands": [{}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Skips whatever is printed before the first brace; from there the JSON has to reach the end
    // of the output, as parse throws on trailing text.
    const auto printed = nlohmann::json::parse(run.output.substr(run.output.find('{')));
    const auto& rows = printed["grids"]["RigheInitLots"];
    // Fatal, because the loop below indexes three rows.
    ASSERT_EQ(rows.size(), 3u) << rows;
    const struct {
        const char* item;
        bool ticked;
        double stock;
    } expected[] = {{"L1", true, 10.0}, {"L2", true, 5.0}, {"L4", false, -3.0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i]["Articolo"], expected[i].item);
        EXPECT_EQ(rows[i]["Sel"], expected[i].ticked) << expected[i].item;
        EXPECT_EQ(rows[i]["Giacenza"], expected[i].stock) << expected[i].item;
    }
}

// Every lot is rebuilt: the old ones go, each ticked item gets one lot with its stock, value
// and costs and one storage row; the expiry follows the shelf life.
TEST_F(LotsScenarioTest, TheLotsAreRebuiltFromTheTickedItems) {
    const CalicoreRun run = Lots(R"({"header": {"Lotto": "lot1", "Deposito": "MAG"},
        "commands": ["GeneraLotti"], "answers": ["yes"]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Generazione Lotti Terminata!"));
    // L1 is worth 10 x 2.5 = 25 and expires 30 days after 10 March, on 9 April. L2 has no cost,
    // hence its zeros. Its expiry is compared with itself here and really checked below. With no
    // WHERE, the query also shows that OLD is gone.
    EXPECT_EQ(Query("SELECT Item, Lot, Description LIKE 'N. Lot LOT1 of %', LotDate, ExpiryDate, "
                    "InitialQty, ReceivedQty, OnHandQty, Value, InUse, CostNet, CostNetNet "
                    "FROM ERP_Lots ORDER BY Item"),
              (Rows{{"L1", "LOT1", 1LL, "2026-03-10 00:00:00", "2026-04-09 00:00:00", 10.0, 10.0,
                     10.0, 25.0, 1LL, 2.5, 2.0},
                    {"L2", "LOT1", 1LL, "2026-03-10 00:00:00",
                     Query("SELECT ExpiryDate FROM ERP_Lots WHERE Item = 'L2'")[0][0], 5.0, 5.0,
                     5.0, 0.0, 1LL, 0.0, 0.0}}));
    // Dates stored year first compare correctly as text, so this accepts any date before 1900 for
    // an item without shelf life.
    EXPECT_LT(
        std::get<std::string>(Query("SELECT ExpiryDate FROM ERP_Lots WHERE Item = 'L2'")[0][0]),
        "1900");
    EXPECT_EQ(Query("SELECT FiscalYear, FiscalPeriod, Item, Lot, Storage, Kind, Specificator, "
                    "InitialQty, OnHandQty, InitialValue, OnHandValue FROM ERP_LotsStoragesQty "
                    "ORDER BY Item"),
              (Rows{{2026LL, 3LL, "L1", "LOT1", "MAG", 6750211LL, "-", 10.0, 10.0, 25.0, 25.0},
                    {2026LL, 3LL, "L2", "LOT1", "MAG", 6750211LL, "-", 5.0, 5.0, 0.0, 0.0}}));
    const auto printed = nlohmann::json::parse(run.output.substr(run.output.find('{')));
    // A completed run also empties the grid and clears the lot code.
    EXPECT_TRUE(printed["grids"]["RigheInitLots"].empty());
    EXPECT_EQ(printed["header"]["Lotto"], "");
}

// Ticked by hand, an item short of stock gets a lot of that quantity.
TEST_F(LotsScenarioTest, AnItemTickedByHandGetsItsLotWhateverItsStock) {
    // Rows count from 1 in the listed order L1, L2, L4: L1 is unticked and gets no lot, L4 is
    // ticked, and L2 keeps its default tick.
    const CalicoreRun run = Lots(R"({"header": {"Lotto": "L", "Deposito": "MAG"},
        "grid": "RigheInitLots", "lines": [{"row": 1, "Sel": false}, {"row": 3, "Sel": true}],
        "commands": ["GeneraLotti"], "answers": ["yes"]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Item, OnHandQty FROM ERP_Lots ORDER BY Item"),
              (Rows{{"L2", 5.0}, {"L4", -3.0}}));
}

TEST_F(LotsScenarioTest, ARunRefusedOrNotConfirmedKeepsEveryLot) {
    // In turn: no lot code, no storage, and a confirmation answered with no.
    const char* runs[] = {
        R"({"header": {"Deposito": "MAG"}, "commands": ["GeneraLotti"], "answers": ["yes"]})",
        R"({"header": {"Lotto": "X"}, "commands": ["GeneraLotti"], "answers": ["yes"]})",
        R"({"header": {"Lotto": "X", "Deposito": "MAG"}, "commands": ["GeneraLotti"],
            "answers": ["no"]})",
    };
    for (const char* json : runs) {
        Lots(json);
        EXPECT_EQ(Query("SELECT Item, Lot FROM ERP_Lots"), (Rows{{"A0", "OLD"}})) << json;
    }
    EXPECT_EQ(Lots(runs[0]).exitCode, 1);
    EXPECT_EQ(Count("ERP_LotsStoragesQty"), 0);
}

// A write that fails leaves the lots as they were and fails the run.
TEST_F(LotsScenarioTest, AFailedWriteLeavesTheLotsAsTheyWere) {
    // Only L2's storage row is refused; inserts for L1 pass the trigger, so the zero count below
    // shows that none of them outlives the failure.
    FailInsertsInto("ERP_LotsStoragesQty", "NEW.Item = 'L2'");
    const CalicoreRun run = Lots(R"({"header": {"Lotto": "L", "Deposito": "MAG"},
        "commands": ["GeneraLotti"], "answers": ["yes"]})");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("disk full"));
    EXPECT_EQ(Query("SELECT Item, Lot FROM ERP_Lots"), (Rows{{"A0", "OLD"}}));
    EXPECT_EQ(Count("ERP_LotsStoragesQty"), 0);
}

}  // namespace
