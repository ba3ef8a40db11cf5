// A delivery note's inventory entry, valued at the sale price with excise of the note's lines,
// takes the price of the lines being saved, on a new note and on an edited one.
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"

namespace {

using Rows = std::vector<std::vector<DbValue>>;

class SaleGoodsValuationScenarioTest : public CalicoreScenario {
protected:
    SaleGoodsValuationScenarioTest() : CalicoreScenario("sale-goods-valuation-") {}

    CalicoreRun Run(const std::string& command, const std::string& json) const {
        const auto file = folder / "step.json";
        std::ofstream(file) << json;
        return Calicore(command + " --db " + Db() + " --date 2026-03-10 --json '" + file.string() +
                        "'");
    }
    void Step(const std::string& command, const std::string& json) const {
        const CalicoreRun run = Run(command, json);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    Rows Entry() const {
        return Query(
            "SELECT d.Qty, d.UnitValue, d.LineAmount FROM ERP_InventoryEntriesDetail d JOIN "
            "ERP_SaleDoc s ON s.InvEntryId = d.EntryId ORDER BY d.Line");
    }
};

TEST_F(SaleGoodsValuationScenarioTest, ANewNotePostsThePriceOfTheLinesSaved) {
    ASSERT_EQ(Calicore("demo --seed --db " + Db() + " --date 2026-03-10").exitCode, 0);
    // The sale price with excise: 0.50 of excise a bottle.
    Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
         R"({"header": {"QV_SaleDefault_IsInlandDuty": true}})");
    Step("doc ERP.Items.Documents.Items --key Item=BIRRA66",
         R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
                        "QV_InlandDutyItems_InlandDutyAmount": "0,5"}})");
    Step("doc ERP.Sales.Documents.DeliveryNotes",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
             "lines": [{"Item": "BIRRA66", "Packs": 12, "UnitValue": 2.5}]})");
    // 12 cases of 12 bottles at 2.50 a bottle, 3.00 with the excise.
    ASSERT_EQ(Query("SELECT Qty, SalePrice FROM ERP_SaleDocDetail"), (Rows{{144.0, 3.0}}));
    EXPECT_EQ(Entry(), (Rows{{144.0, 3.0, 432.0}}));

    EXPECT_EQ(Count("ERP_SaleDocDetail"), 1);
}

// An edit posts the goods again from the lines as they are saved: the price typed now, not the
// one the previous save stored. A refused edit leaves lines and entry as they were.
TEST_F(SaleGoodsValuationScenarioTest, AnEditedNotePostsThePriceOfTheLinesSaved) {
    ASSERT_EQ(Calicore("demo --seed --db " + Db() + " --date 2026-03-10").exitCode, 0);
    // The excise set at 0 a bottle: the entry takes the line's sale price, which is its price.
    Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
         R"({"header": {"QV_SaleDefault_IsInlandDuty": true}})");
    Step("doc ERP.Items.Documents.Items --key Item=BIRRA66",
         R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
                        "QV_InlandDutyItems_InlandDutyAmount": "0"}})");
    Step("doc ERP.Sales.Documents.DeliveryNotes",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
             "lines": [{"Item": "BIRRA66", "Packs": 1, "UnitValue": 2.5}]})");
    const std::string id =
        "SaleDocId=" +
        std::to_string(std::get<long long>(Query("SELECT SaleDocId FROM ERP_SaleDoc")[0][0]));
    EXPECT_EQ(Entry(), (Rows{{12.0, 2.5, 30.0}}));

    Step("doc ERP.Sales.Documents.DeliveryNotes --key " + id,
         R"({"lines": [{"row": 1, "UnitValue": 3.5}]})");
    ASSERT_EQ(Query("SELECT Qty, UnitValue, SalePrice FROM ERP_SaleDocDetail"),
              (Rows{{12.0, 3.5, 3.5}}));
    EXPECT_EQ(Entry(), (Rows{{12.0, 3.5, 42.0}}));

    const auto before = Dump();
    const CalicoreRun refused = Run("doc ERP.Sales.Documents.DeliveryNotes --key " + id,
                                    R"({"lines": [{"row": 1, "UnitValue": 4.5,
                                                   "DiscountFormula": "x+"}]})");
    EXPECT_NE(refused.exitCode, 0) << refused.output;
    EXPECT_EQ(Dump(), before);
}

}  // namespace
