// The exported C entries, as the report engine's plain callers reach them.
#include <gtest/gtest.h>

#include "TradePartsFixture.h"
#include "dezudareduvurodo/components/FunctionsByName.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "tbwoormviewer/FunctionExport.h"

namespace tradepartstest {
namespace {

class FunctionsByNameTest : public TradePartsFixture {};

// The live-string count tracks ownership: the three arguments and the returned strings are all
// released by the caller, and the count must end where it began.
TEST_F(FunctionsByNameTest, TheExportsAnswerPlainValuesAndNewStringsTheCallerFrees) {
    tradetables::TItemSuppCommDiscounts rec;
    AddLine(rec, "BIRRA", "FORN1", {2026, 1, 0, 2, "2026-01-01"});
    // Quantity 4 at 20 with charges of 1 gives a unit cost of 21. With no opening stock and no
    // commercial discount, the last cost and the net-net average are both 21.
    Bill(1, "2026-02-01", {{1, 4, 20, 0, 1}});
    // Taken after the rows are stored, so that strings left alive by the setup do not disturb the
    // later comparisons.
    const long strings = TbStringLiveCount();

    TbString date = TbStringAlloc("2026-03-10");
    TbString supplier = TbStringAlloc("FORN1");
    TbString item = TbStringAlloc("BIRRA");
    TbString discounts =
        __CommercialPlan_ItemCommercialDiscounts(TB_NO_WINDOW, date, supplier, item);
    ASSERT_NE(discounts, nullptr) << TbGetLastError();
    EXPECT_STREQ(discounts, "e2.000");
    EXPECT_EQ(TbGetLastError(), nullptr);
    EXPECT_DOUBLE_EQ(__CommercialPlan_CalculateDiscountAmount(TB_NO_WINDOW, discounts, 100, true),
                     2);
    TbStringFree(discounts);
    // The result is freed, so just the three arguments remain above the starting count.
    EXPECT_EQ(TbStringLiveCount(), strings + 3);

    EXPECT_DOUBLE_EQ(__CommercialPlan_CalculateLastCost(TB_NO_WINDOW, item, date, false), 21);
    EXPECT_DOUBLE_EQ(__CommercialPlan_CalculateAverageCost(TB_NO_WINDOW, item, date, true), 21);
    // The arguments are the caller's: nothing is written back into them.
    EXPECT_STREQ(date, "2026-03-10");
    EXPECT_STREQ(item, "BIRRA");
    // A null string is the empty one.
    TbString none = __CommercialPlan_SuppCommercialDiscounts(TB_NO_WINDOW, date, nullptr);
    // Having no lines to report is not an error: the answer is an allocated empty string, which
    // still has to be freed, and not a null pointer.
    ASSERT_NE(none, nullptr);
    EXPECT_STREQ(none, "");
    TbStringFree(none);
    for (TbString text : {date, supplier, item}) TbStringFree(text);
    EXPECT_EQ(TbStringLiveCount(), strings);
}

}  // namespace
}  // namespace tradepartstest
