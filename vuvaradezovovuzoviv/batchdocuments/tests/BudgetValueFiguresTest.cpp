// The value the end-of-year budget counts of a customer's sales, run with "calicore run" on a
// fresh company with excise on the sales lines: the taxable amounts, or under "net of accessory
// costs" each line's net value of goods, where a line that bears no accessory cost counts its
// taxable amount. Each total worked out by hand.
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>

#include "PactBatchesScenario.h"
#include "testing/LibrariesLeftOut.h"

namespace pactbatchtests {
namespace {

class BudgetValueFiguresTest : public PactBatchesScenario {
protected:
    // BIRRA bears 0.20 of excise on each unit; FRIGO none. C001 reaches 1% on 1000 of value.
    // Entered once per build on a fresh company and copied by the cases after.
    void Company() {
        Prepared("BudgetValueFiguresTest::Company", [&] { EnterCompany(); });
    }
    void EnterCompany() {
        ASSERT_NO_FATAL_FAILURE(Masters());
        std::ofstream(folder / "change.json")
            << R"({"header": {"QV_SaleDefault_IsInlandDuty": true}})";
        ProgramRun run =
            Calicore("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1 --db " +
                     Db() + " --json '" + (folder / "change.json").string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::ofstream(folder / "change.json")
            << R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
                              "QV_InlandDutyItems_InlandDutyAmount": 0.2}})";
        run = Calicore("doc ERP.Items.Documents.Items --key Item=BIRRA --db " + Db() + " --json '" +
                       (folder / "change.json").string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // On value (7013:1), over all goods.
        ASSERT_NO_FATAL_FAILURE(
            Budget("C001", "[{\"TipoBudget\": " + std::to_string(7013LL * 65536 + 1) +
                               R"(, "Massimale": 1000, "DiscountFormula": "1"}])"));
    }
    void Figures();
};

// An invoice of 2000 FRIGO at 1.00 and 500 BIRRA at 1.00 (1.20 with its excise): 2600 of
// taxable amount, 2500 net of the excise; FRIGO's 2000 counts whole under both options. The
// same with the commercial plan's libraries left out of the manifest.
TEST_F(BudgetValueFiguresTest, ALineWithoutAccessoryCostsCountsItsTaxableAmount) {
    for (const bool withoutTrade : {false, true}) {
        SCOPED_TRACE(withoutTrade ? "without the Trade libraries" : "every library");
        std::optional<LibrariesLeftOut> leftOut;
        if (withoutTrade) {
            leftOut.emplace(folder, "Trade");
            ASSERT_GT(leftOut->GetLeftOut(), 0);
            for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(Db() + suffix);
            ASSERT_EQ(Calicore("init --db " + Db()).exitCode, 0);
        }
        ASSERT_NO_FATAL_FAILURE(Company());
        ASSERT_NO_FATAL_FAILURE(Figures());
    }
}

void BudgetValueFiguresTest::Figures() {
    const ProgramRun sale = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 2000, "UnitValue": 1},
                  {"Item": "BIRRA", "Qty": 500, "UnitValue": 1}],
        "operations": {"AdvertisingMaterial": false}})");
    ASSERT_EQ(sale.exitCode, 0) << sale.output;
    ASSERT_EQ(Query("SELECT Item, TaxableAmount, NetGoods, InlandDuty FROM ERP_SaleDocDetail "
                    "ORDER BY Line"),
              (Rows{{"FRIGO", 2000.0, 0.0, 0.0}, {"BIRRA", 600.0, 1.0, 0.2}}));

    const struct {
        bool netOfAccessoryCosts;
        double value;
        double budget;
    } cases[] = {{false, 2600.0, 26.0}, {true, 2500.0, 25.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.netOfAccessoryCosts ? "net of accessory costs" : "taxable amounts");
        const ProgramRun run =
            Run("Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget",
                std::string(R"({"pages": [{"header": {"year": 2026, "NoAccisa": )") +
                    (c.netOfAccessoryCosts ? "true" : "false") + "}}, {}, {}]}",
                "2026-12-31");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Query("SELECT Customer, TotTaxableAmount, Budget FROM QV_CustomerBudget"),
                  (Rows{{"C001", c.value, c.budget}}));
    }
}

}  // namespace
}  // namespace pactbatchtests
