// A container bill entered, then cut line by line down to an empty bill, through the host
// program on a fresh company: the header's totals follow the lines left at every save.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"

namespace {

using Rows = std::vector<std::vector<DbValue>>;

constexpr const char* kBills = "Calicore.QVServer.Documents.AnagraficaDistinta";

class ContainerBillScenarioTest : public CalicoreScenario {
protected:
    ContainerBillScenarioTest() : CalicoreScenario("container-bill-") {}

    // A container item, entered with its container data on the item's container tab.
    void Container(const std::string& code, bool bill, double marketList) {
        const ProgramRun run =
            Doc("ERP.Items.Documents.Items",
                R"({"header": {"ERP_Item_Item": ")" + code +
                    R"(", "ERP_Item_BaseUoM": "NR", "QV_SaleEmpty_IsEmpty": true,
                                       "QV_SaleEmpty_IsBOM": )" +
                    (bill ? "true" : "false") + R"(, "QV_SaleEmpty_MarketListValue": )" +
                    std::to_string(marketList) + "}}");
        ASSERT_EQ(run.exitCode, 0) << code << ": " << run.output;
    }
    ProgramRun DeleteFirstLine() const {
        std::ofstream(folder / "cut.json") << R"({"lines": [{"row": 1, "delete": true}]})";
        return Calicore("doc " + std::string(kBills) + " --db " + Db() +
                        " --key EmptyBOM=CRATE --json '" + (folder / "cut.json").string() + "'");
    }
    // The stored totals, market list and deposit, to the cent.
    std::vector<long long> Totals() const {
        const Rows rows = Query(
            "SELECT ROUND(MarketListValue * 100), ROUND(DepositValue * 100) FROM QV_SaleEmptyBOM");
        if (rows.size() != 1) return {};
        return {static_cast<long long>(std::get<double>(rows[0][0])),
                static_cast<long long>(std::get<double>(rows[0][1]))};
    }
    Rows Lines() const {
        return Query("SELECT Line, Empty FROM QV_SaleEmptyBOMDetail ORDER BY Line");
    }
};

TEST_F(ContainerBillScenarioTest, ABillCutDownToNoLineKeepsTotalsOfTheLinesLeft) {
    ASSERT_NO_FATAL_FAILURE(Units({"NR"}));
    ASSERT_NO_FATAL_FAILURE(Container("CRATE", true, 0));
    ASSERT_NO_FATAL_FAILURE(Container("BOTTLE", false, 10));
    ASSERT_NO_FATAL_FAILURE(Container("CAP", false, 13.99));
    ProgramRun run = Doc(kBills, R"({"header": {"QV_SaleEmptyBOM_EmptyBOM": "CRATE"},
        "lines": [{"Empty": "BOTTLE"}, {"Empty": "CAP"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Totals(), (std::vector<long long>{2399, 0}));

    run = DeleteFirstLine();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Totals(), (std::vector<long long>{1399, 0}));
    EXPECT_EQ(Lines(), (Rows{{1LL, "CAP"}}));

    run = DeleteFirstLine();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Totals(), (std::vector<long long>{0, 0}));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Count("QV_SaleEmptyBOM"), 1);
}

}  // namespace
