// The advertising categories entered through the host program: a category's type is one of
// the two the accrual knows.
#include <gmock/gmock.h>

#include <string>

#include "testing/CalicoreScenario.h"

using ::testing::HasSubstr;

namespace {

using Rows = std::vector<std::vector<DbValue>>;

constexpr const char* kCategoryNs = "Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory";

class AdvCategoryScenarioTest : public CalicoreScenario {
protected:
    AdvCategoryScenarioTest() : CalicoreScenario("advcategory-scenario-") {}

    // The code is pasted into the JSON without escaping, so it must hold no quote or backslash.
    // The type goes in as a bare number.
    static std::string Category(const std::string& code, long long type) {
        return R"({"header": {"QV_AdvCategory_CatType": )" + std::to_string(type) +
               R"(, "QV_AdvCategory_Category": ")" + code + R"("}})";
    }
};

TEST_F(AdvCategoryScenarioTest, ACategoryTakesOnlyATypeTheAccrualKnows) {
    // The enum's tag sits above the low 16 bits and its item within them: 7012 * 65536 + 1 is
    // 459538433.
    const long long amount = 7012LL * 65536 + 1;
    // Refused in turn: a number whose tag part is 0, an item of tag 7012 that is not accepted, and
    // another tag.
    for (const long long type : {12345LL, 7012LL * 65536 + 2, 7011LL * 65536}) {
        const ProgramRun run = Doc(kCategoryNs, Category("X", type));
        EXPECT_EQ(run.exitCode, 1) << type << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr("QV_AdvCategory_CatType")) << type;
    }
    // Must come before the valid save, which adds a row of its own.
    EXPECT_EQ(Count("QV_AdvCategory"), 0);

    const ProgramRun run = Doc(kCategoryNs, Category("VAL", amount));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Category, CatType FROM QV_AdvCategory"), (Rows{{"VAL", amount}}));
}

}  // namespace
