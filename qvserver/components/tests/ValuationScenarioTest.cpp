// The report valuation of a customer's empties asked through "calicore call" on the demo
// company walked on 14 December 2026 (its one fiscal year is 2026; BAR01 then holds 5 crates
// at the empties yard).
#include <gmock/gmock.h>

#include <string>

#include "testing/CalicoreScenario.h"

namespace {

using ::testing::HasSubstr;

class ValuationScenarioTest : public CalicoreScenario {
protected:
    ValuationScenarioTest() : CalicoreScenario("valuation-scenario-") {}

    ProgramRun OnHand(const std::string& date) const {
        return Calicore("call --db " + Db() +
                        " --state __VuotiStorageValuation_Create "
                        "__VuotiVenditeValuation_OnHandToDateByStorage " +
                        date + " 0 CASSA12 VUOTI 103:0 BAR01");
    }
};

TEST_F(ValuationScenarioTest, ADateOutsideEveryFiscalYearIsRefusedWithItsReason) {
    const ProgramRun demo = Calicore("demo --db " + Db() + " --date 2026-12-14");
    ASSERT_EQ(demo.exitCode, 0) << demo.output;
    ProgramRun run = OnHand("2026-12-31");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(Squeezed(run.output), HasSubstr("\"result\":5.0"));

    for (const char* date : {"2027-01-15", "2025-12-31"}) {
        run = OnHand(date);
        EXPECT_NE(run.exitCode, 0) << date << run.output;
        EXPECT_THAT(run.output, HasSubstr("outside every fiscal year")) << date;
        EXPECT_THAT(run.output, ::testing::Not(HasSubstr("\"result\""))) << date;
    }
}

}  // namespace
