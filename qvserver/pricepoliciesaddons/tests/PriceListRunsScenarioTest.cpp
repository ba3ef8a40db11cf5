// The price-list wizard run with "calicore run" on a company seeded by "calicore demo --seed",
// each row's commit failing in turn as on a full disk: the run stops at the row it could not
// store, keeps the rows it stored before, and says so; it never reprices after a failed commit.
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"

namespace {

using ::testing::HasSubstr;
using PriceRows = std::vector<std::vector<DbValue>>;

class PriceListRunsScenarioTest : public SeededDemoScenario {
protected:
    PriceListRunsScenarioTest() : SeededDemoScenario("price-list-runs-") {}

    // List L1: BIRRA66 at 1.00 (its base price 1.10), FRIGO at 300 (no base price).
    void PriceList() const {
        Step("doc ERP.Items.Documents.Items --key Item=BIRRA66",
             R"({"grid": "10231", "lines": [{"PriceList": "L1", "Price": 1}]})");
        Step("doc ERP.Items.Documents.Items --key Item=FRIGO",
             R"({"grid": "10231", "lines": [{"PriceList": "L1", "Price": 300}]})");
    }
    ProgramRun Reprice(const char* fault) const {
        if (fault) setenv("CALICORE_TEST_KILL", fault, 1);
        const ProgramRun run = With("run ERP.Items.BatchDocuments.PriceListsWizard",
                                    R"({"pages": [{"header": {"PriceList": "L1"}},
                                                  {"header": {"Markup": 10}}]})");
        unsetenv("CALICORE_TEST_KILL");
        return run;
    }
    PriceRows Prices() const {
        return Query(
            "SELECT Item, Price FROM ERP_ItemsPriceLists WHERE PriceList = 'L1' ORDER BY "
            "Item");
    }
};

// The base plus 10 %: BIRRA66 1.21, FRIGO 0.00. BIRRA66's commit failing stores nothing and
// leaves FRIGO alone (exit 1); FRIGO's failing keeps BIRRA66's new price (exit 3).
TEST_F(PriceListRunsScenarioTest, TheRunStopsAtTheRowWhoseCommitFailed) {
    const struct {
        const char* fault;
        int exitCode;
        const char* item;
        PriceRows prices;
    } cases[] = {
        {"commitfail:1", 1, "BIRRA66", {{"BIRRA66", 1.0}, {"FRIGO", 300.0}}},
        {"commitfail:2", 3, "FRIGO", {{"BIRRA66", 1.21}, {"FRIGO", 300.0}}},
        {nullptr, 0, nullptr, {{"BIRRA66", 1.21}, {"FRIGO", 0.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault ? c.fault : "no fault");
        ASSERT_NO_FATAL_FAILURE(TearDown());
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(PriceList());
        const ProgramRun run = Reprice(c.fault);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        if (c.item) {
            EXPECT_THAT(run.output, HasSubstr(std::string("Prezzo dell'articolo ") + c.item +
                                              " non registrato"));
        }
        EXPECT_EQ(Prices(), c.prices);
    }
}

}  // namespace
