// The numbers of cargo plans, by the plan with the highest id and the numbers of the year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roviradavorov/documents/CargoPlanNumbering.h"

using haulforms::NextCargoPlanNumber;

TEST(CargoPlanNumbering, TheCounterFollowsTheHighestOfTheYearAndRestartsWithTheYear) {
    const struct {
        long highestId;
        std::vector<std::string> numbers;
        int year;
        long id;
        const char* number;
    } cases[] = {
        {0, {}, 2024, 1, "24/00001"},
        {57, {"24/00041"}, 2024, 58, "24/00042"},
        {57, {"24/00041"}, 2025, 58, "25/00001"},
        {9, {"24/99999"}, 2024, 10, "24/100000"},
        {10, {"24/100000", "24/99999"}, 2024, 11, "24/100001"},
        {3, {"24/ABCDE"}, 2024, 4, "24/00001"},
        {3, {"24/12A45"}, 2024, 4, "24/00001"},
        {3, {"24/"}, 2024, 4, "24/00001"},
        {5, {"2"}, 2024, 6, "24/00001"},
        {12, {"99/00007"}, 2099, 13, "99/00008"},
        {12, {"99/00007"}, 2100, 13, "00/00001"},
        // Dated back into 2026 after 2027's first plan: 2026's numbers go on.
        {3, {"26/00001", "26/00002", "27/00001"}, 2026, 4, "26/00003"},
        {4, {"26/00001", "26/00002", "27/00001", "26/00003"}, 2027, 5, "27/00002"},
        // The highest counter, not the last one read.
        {6, {"26/00009", "26/00010", "26/00002"}, 2026, 7, "26/00011"},
    };
    for (const auto& c : cases) {
        const auto next = NextCargoPlanNumber(c.highestId, c.numbers, c.year);
        EXPECT_EQ(next.id, c.id) << c.number << " in " << c.year;
        EXPECT_EQ(next.number, c.number) << c.number << " in " << c.year;
    }
}
