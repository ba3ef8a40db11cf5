// The discount strings of a supplier's plan on a date.
#include <gtest/gtest.h>

#include "TradePartsFixture.h"
#include "dezudareduvurodo/components/TradeParts.h"
#include "dezudareduvurodo/dbl/TItemSuppAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"

namespace tradepartstest {
namespace {

using namespace tradeparts;

class PlanDiscountsTest : public TradePartsFixture {};

// Most of the stored lines exist to be left out on at least one of the dates: ended, not yet
// started, disabled, of another year, supplier or item.
TEST_F(PlanDiscountsTest, TakesTheLinesValidOnTheDateInLineOrder) {
    tradetables::TItemSuppDiscounts rec;
    // Stored out of line order.
    AddLine(rec, "BIRRA", "FORN1", {2026, 3, 1, 5, "2026-01-01"});
    // The end date is inclusive: this line still counts on 10 March, also when the date carries a
    // time of day, and is gone on 11 March.
    AddLine(rec, "BIRRA", "FORN1", {2026, 1, 1, 10, "2026-01-01", "2026-03-10"});
    AddLine(rec, "BIRRA", "FORN1", {2026, 2, 0, 2, "2026-01-01", "2026-03-09"});
    AddLine(rec, "BIRRA", "FORN1", {2026, 4, 1, 1, "2026-03-11"});
    AddLine(rec, "BIRRA", "FORN1", {2026, 5, 1, 7, "2026-01-01", "", true});
    AddLine(rec, "BIRRA", "FORN1", {2026, 6, 0, 1.5, "2026-02-01"});
    // Has no end date, yet it does not reach into 2026: a line counts just within its own fiscal
    // year. It is the whole answer for 31 December 2025.
    AddLine(rec, "BIRRA", "FORN1", {2025, 1, 1, 30, "2025-01-01"});
    AddLine(rec, "BIRRA", "FORN2", {2026, 1, 1, 40, "2026-01-01"});
    AddLine(rec, "VINO", "FORN1", {2026, 1, 1, 50, "2026-01-01"});

    const struct {
        const char* date;
        const char* discounts;
    } cases[] = {
        {"2026-03-10", "%10.000+%5.000+e1.500"},
        {"2026-03-10 15:30:00", "%10.000+%5.000+e1.500"},
        {"2026-03-09", "%10.000+e2.000+%5.000+e1.500"},
        {"2026-01-31", "%10.000+e2.000+%5.000"},
        {"2026-03-11", "%5.000+%1.000+e1.500"},
        {"2025-12-31", "%30.000"},
        {"2024-06-01", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(ItemSuppDiscounts(D(c.date), DataStr("FORN1"), DataStr("BIRRA")).GetString(),
                  c.discounts);
    }
    // Supplier and item codes match whatever their case.
    EXPECT_EQ(ItemSuppDiscounts(D("2026-03-10"), DataStr("forn1"), DataStr("birra")).GetString(),
              "%10.000+%5.000+e1.500");
    EXPECT_EQ(ItemSuppDiscounts(D("2026-03-10"), DataStr("FORN3"), DataStr("BIRRA")).GetString(),
              "");
}

TEST_F(PlanDiscountsTest, EachBuilderReadsItsOwnKindOfLines) {
    tradetables::TItemSuppDiscounts invoice;
    tradetables::TItemSuppAdminDiscounts admin;
    tradetables::TItemSuppCommDiscounts commercial;
    // Every line has its own value, from 1 to 7, so a builder that reads the wrong table, year or
    // supplier shows a number that gives it away.
    AddLine(invoice, "BIRRA", "FORN1", {2026, 1, 1, 1, "2026-01-01"});
    AddLine(admin, "BIRRA", "FORN1", {2026, 1, 1, 2, "2026-01-01"});
    AddLine(commercial, "BIRRA", "FORN1", {2026, 1, 0, 3, "2026-01-01"});
    AddSupplierLine("FORN1", {2026, 2, 1, 4, "2026-01-01"});
    AddSupplierLine("FORN1", {2026, 1, 0, 5, "2026-01-01", "2026-01-31"});
    AddSupplierLine("FORN1", {2025, 1, 1, 6, "2025-01-01"});
    AddSupplierLine("FORN2", {2026, 1, 1, 7, "2026-01-01"});

    const DataDate date = D("2026-01-31");
    const DataStr supplier("FORN1"), item("BIRRA");
    EXPECT_EQ(ItemSuppDiscounts(date, supplier, item).GetString(), "%1.000");
    EXPECT_EQ(ItemSuppAdminDiscounts(date, supplier, item).GetString(), "%2.000");
    EXPECT_EQ(ItemCommercialDiscounts(date, supplier, item).GetString(), "e3.000");
    EXPECT_EQ(SuppCommercialDiscounts(date, supplier).GetString(), "e5.000+%4.000");
    EXPECT_EQ(SuppCommercialDiscounts(D("2026-02-01"), supplier).GetString(), "%4.000");
}

TEST_F(PlanDiscountsTest, ADateInTheFirstDaysOfAJulyYearTakesOnlyTheNewYearsLines) {
    FiscalYears({{2025, "2025-07-01", "2026-06-30"}, {2026, "2026-07-01", "2027-06-30"}});
    tradetables::TItemSuppCommDiscounts rec;
    // Neither line has an end date, so the dates alone would leave both valid on 3 July 2026. The
    // fiscal year is what removes the older one.
    AddLine(rec, "BIRRA", "FORN1", {2025, 1, 1, 10, "2025-07-01"});
    AddLine(rec, "BIRRA", "FORN1", {2026, 1, 1, 20, "2026-07-01"});
    const DataStr supplier("FORN1"), item("BIRRA");
    EXPECT_EQ(ItemCommercialDiscounts(D("2026-07-03"), supplier, item).GetString(), "%20.000");
    EXPECT_EQ(ItemCommercialDiscounts(D("2026-06-30"), supplier, item).GetString(), "%10.000");
    // January 2026 lies in the fiscal year numbered 2025, so the line of 2025 applies. Taking the
    // year from the date itself would look in 2026 and miss it.
    EXPECT_EQ(ItemCommercialDiscounts(D("2026-01-15"), supplier, item).GetString(), "%10.000");
}

}  // namespace
}  // namespace tradepartstest
