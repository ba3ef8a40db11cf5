// A customer quotation loaded into a new sale order through calicore, on a fresh company seeded
// by "calicore demo --seed": the order takes over the quotation's manual empties.
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"

namespace {

constexpr long long kSaleOrderRows = 6684673;
constexpr long long kQuotationRows = 6684675;

class QuotationTakeoverScenarioTest : public CalicoreScenario {
protected:
    QuotationTakeoverScenarioTest() : CalicoreScenario("quotation-takeover-") {}

    ProgramRun Step(const std::string& command, const std::string& json) const {
        const auto file = folder / "step.json";
        std::ofstream(file) << json;
        return Calicore(command + " --db " + Db() + " --date 2026-03-10 --json '" + file.string() +
                        "'");
    }
    std::vector<std::vector<DbValue>> Rows(long long type) const {
        return Query(
            "SELECT Empty, TotalDeliveredQty, ManualDeliveredQty, IsAutomatic FROM "
            "QV_SaleEmptyMovDetail WHERE DocType = " +
            std::to_string(type) + " ORDER BY Empty");
    }
};

TEST_F(QuotationTakeoverScenarioTest, AQuotationLoadedIntoAnOrderPassesItsManualEmpties) {
    ASSERT_EQ(Calicore("demo --seed --db " + Db() + " --date 2026-03-10").exitCode, 0);
    ProgramRun run = Step("doc ERP.Sales.Documents.CustQuota",
                          R"({"header": {"ERP_CustQuotas_CustSupp": "BAR01"},
                              "lines": [{"Item": "BIRRA66", "Packs": 10}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Step("doc ERP.Sales.Documents.CustQuota --key CustQuotaId=1",
               R"({"grid": "Vuoti", "lines": [{"Vuoto": "CASSA6", "ManualDeliveredQty": 3}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::vector<DbValue>> quoted{{"CASSA12", 10.0, 0.0, 1LL},
                                                   {"CASSA6", 3.0, 3.0, 0LL}};
    ASSERT_EQ(Rows(kQuotationRows), quoted);

    run = Step("run ERP.Sales.LoadingForms.CustQuotaLoading",
               R"({"header": {"Customer": "BAR01"}, "lines": [{"row": 1, "Selected": true}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Rows(kSaleOrderRows), quoted);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_SalesOrder"),
              (std::vector<std::vector<DbValue>>{{1LL}}));
}

}  // namespace
