// Cargo plans numbered across New Year through the calicore program, on a company of its own:
// each year counts its own plans, also when a plan is dated back into the year before.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"

namespace {

class CargoPlanYearsScenarioTest : public CalicoreScenario {
protected:
    CargoPlanYearsScenarioTest() : CalicoreScenario("cargo-plan-years-") {}

    std::string Plan(const std::string& date) const {
        const auto file = folder / "plan.json";
        std::ofstream(file) << R"({"header": {"CP_CargoPlan_DeliveryDate": ")" + date + R"("}})";
        const ProgramRun run =
            Calicore("doc Calicore.RovirAdAvorov.Documents.CargoPlan --db " + Db() + " --date " +
                     date + " --json '" + file.string() + "'");
        EXPECT_EQ(run.exitCode, 0) << date << ": " << run.output;
        return std::get<std::string>(
            Query("SELECT CargoPlanNo FROM CP_CargoPlan ORDER BY CargoPlan_Id DESC")[0][0]);
    }
};

// Two plans at the end of 2026, one in 2027, one dated back into 2026 (the third of 2026, not a
// second 26/00001), one more in 2027; ids keep counting through it all.
TEST_F(CargoPlanYearsScenarioTest, APlanDatedIntoTheYearBeforeGoesOnFromThatYearsNumbers) {
    const struct {
        const char* date;
        const char* number;
    } plans[] = {
        {"2026-12-30", "26/00001"}, {"2026-12-30", "26/00002"}, {"2027-01-02", "27/00001"},
        {"2026-12-31", "26/00003"}, {"2027-01-03", "27/00002"},
    };
    for (const auto& plan : plans) EXPECT_EQ(Plan(plan.date), plan.number) << plan.date;
    EXPECT_EQ(Query("SELECT CargoPlan_Id, CargoPlanNo FROM CP_CargoPlan ORDER BY CargoPlan_Id"),
              (std::vector<std::vector<DbValue>>{{1LL, "26/00001"},
                                                 {2LL, "26/00002"},
                                                 {3LL, "27/00001"},
                                                 {4LL, "26/00003"},
                                                 {5LL, "27/00002"}}));
}

}  // namespace
