// The numbers of cargo plans, by the plan with the highest id and the application year.
#include <gtest/gtest.h>

#include "roviradavorov/documents/CargoPlanNumbering.h"

using haulforms::NextCargoPlanNumber;

TEST(CargoPlanNumbering, TheCounterFollowsThePreviousPlanAndRestartsWithTheYear) {
    const struct {
        long previousId;
        const char* previousNumber;
        int year;
        long id;
        const char* number;
    } cases[] = {
        {0, "", 2024, 1, "24/00001"},
        {57, "24/00041", 2024, 58, "24/00042"},
        {57, "24/00041", 2025, 58, "25/00001"},
        {9, "24/99999", 2024, 10, "24/100000"},
        {10, "24/100000", 2024, 11, "24/100001"},
        {3, "24/ABCDE", 2024, 4, "24/00001"},
        {3, "24/12A45", 2024, 4, "24/00001"},
        {3, "24/", 2024, 4, "24/00001"},
        {5, "2", 2024, 6, "24/00001"},
        {12, "99/00007", 2099, 13, "99/00008"},
        {12, "99/00007", 2100, 13, "00/00001"},
    };
    for (const auto& c : cases) {
        const auto next = NextCargoPlanNumber(c.previousId, c.previousNumber, c.year);
        EXPECT_EQ(next.id, c.id) << c.previousNumber << " in " << c.year;
        EXPECT_EQ(next.number, c.number) << c.previousNumber << " in " << c.year;
    }
}
