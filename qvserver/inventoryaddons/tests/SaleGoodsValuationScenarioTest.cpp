// A delivery note's inventory entry, valued at the sale price of the note's lines (inland duty),
// takes the price of the lines being saved: on a new note and on one changed later.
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

    void Step(const std::string& command, const std::string& json) const {
        const auto file = folder / "step.json";
        std::ofstream(file) << json;
        const CalicoreRun run = Calicore(command + " --db " + Db() + " --date 2026-03-10 --json '" +
                                         file.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    Rows Entry() const {
        return Query(
            "SELECT d.Qty, d.UnitValue, d.LineAmount FROM ERP_InventoryEntriesDetail d JOIN "
            "ERP_SaleDoc s ON s.InvEntryId = d.EntryId ORDER BY d.Line");
    }
};

TEST_F(SaleGoodsValuationScenarioTest, ANoteNewAndChangedPostsThePriceOfTheLinesSaved) {
    ASSERT_EQ(Calicore("demo --seed --db " + Db() + " --date 2026-03-10").exitCode, 0);
    Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
         R"({"header": {"QV_SaleDefault_IsInlandDuty": true}})");
    Step("doc ERP.Sales.Documents.DeliveryNotes",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
             "lines": [{"Item": "BIRRA66", "Packs": 12, "UnitValue": 2.5}]})");
    ASSERT_EQ(Query("SELECT Qty, SalePrice FROM ERP_SaleDocDetail"), (Rows{{12.0, 2.5}}));
    EXPECT_EQ(Entry(), (Rows{{12.0, 2.5, 30.0}}));

    Step("doc ERP.Sales.Documents.DeliveryNotes --key SaleDocId=1",
         R"({"lines": [{"row": 1, "UnitValue": 3.5}]})");
    EXPECT_EQ(Entry(), (Rows{{12.0, 3.5, 42.0}}));
    EXPECT_EQ(Count("ERP_SaleDocDetail"), 1);
}

}  // namespace
