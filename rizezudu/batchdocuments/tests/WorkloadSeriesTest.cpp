// The weeks and months that the workload chart makes of a technician's days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rizezudu/batchdocuments/CTechniciansArrayElem.h"

namespace {

using lendbatches::CIssueTechniciansArray;
using lendbatches::CIssueTechniciansElem;
using lendbatches::CTechniciansArrayElem;

// A period as "first..last=seconds".
std::vector<std::string> Periods(CIssueTechniciansArray& periods) {
    // One text per period, in array order, so a single vector comparison checks the dates, the
    // totals, the order and the number of periods together.
    std::vector<std::string> texts;
    for (int i = 0; i < periods.GetSize(); ++i) {
        // The reference points into the array, so periods must keep its elements for the length of
        // the loop body.
        const CIssueTechniciansElem& p = *periods.GetAt(i);
        texts.push_back(p.GetStartDate().FormatData() + ".." + p.GetEndDate().FormatData() + "=" +
                        std::to_string(p.GetSeconds()));
    }
    return texts;
}

// One range with its expected periods. Both from and to belong to the range, and weeks and months
// hold the texts that Periods gives, in date order.
struct SeriesCase {
    const char* name;
    DataDate from;
    DataDate to;
    std::vector<std::string> weeks;
    std::vector<std::string> months;
};

// The fixture keeps no state. Each SeriesCase runs as a test of its own with a fresh technician.
class WorkloadSeriesTest : public ::testing::TestWithParam<SeriesCase> {};

// Every day of the range has one hour.
TEST_P(WorkloadSeriesTest, WeeksRunMondayToSundayAndMonthsEndWithTheRange) {
    const SeriesCase& c = GetParam();
    CTechniciansArrayElem technician(0);
    // Days go in by ascending date, the last one included, so a range with from equal to to still
    // yields one day.
    for (DataDate d = c.from; d <= c.to; d = d.AddDays(1))
        technician.GetDaily().Add(std::make_unique<CIssueTechniciansElem>(d, 3600));
    // Fills the weekly and monthly arrays from the daily ones added above, so the days have to be
    // there first.
    technician.BuildWeeksAndMonths();
    EXPECT_EQ(Periods(technician.GetWeekly()), c.weeks);
    EXPECT_EQ(Periods(technician.GetMonthly()), c.months);
    // Built again, the series are the same, not doubled.
    technician.BuildWeeksAndMonths();
    // A build that appended without emptying the array first would list each month twice here.
    EXPECT_EQ(Periods(technician.GetMonthly()), c.months);
}

// Each day weighs 3600 seconds, so a full week is 7 * 3600 = 25200. Weeks are cut at the edges of
// the range: 1 March 2026 is a Sunday and forms a week alone (3600), while 16 to 18 March closes
// with three days (10800). A month is cut the same way: 28 to 31 December gives 4 * 3600 = 14400.
// The lambda at the end turns the case name into the test name, so names must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Ranges, WorkloadSeriesTest,
    ::testing::Values(SeriesCase{"AcrossTheYearEnd",
                                 DataDate(28, 12, 2026),
                                 DataDate(31, 1, 2027),
                                 {"28/12/2026..03/01/2027=25200", "04/01/2027..10/01/2027=25200",
                                  "11/01/2027..17/01/2027=25200", "18/01/2027..24/01/2027=25200",
                                  "25/01/2027..31/01/2027=25200"},
                                 {"28/12/2026..31/12/2026=14400", "01/01/2027..31/01/2027=111600"}},
                      SeriesCase{"AWeekEndingMidRange",
                                 DataDate(1, 3, 2026),
                                 DataDate(18, 3, 2026),
                                 {"01/03/2026..01/03/2026=3600", "02/03/2026..08/03/2026=25200",
                                  "09/03/2026..15/03/2026=25200", "16/03/2026..18/03/2026=10800"},
                                 {"01/03/2026..18/03/2026=64800"}},
                      SeriesCase{"TheFirstToTheFifteenth",
                                 DataDate(1, 4, 2026),
                                 DataDate(15, 4, 2026),
                                 {"01/04/2026..05/04/2026=18000", "06/04/2026..12/04/2026=25200",
                                  "13/04/2026..15/04/2026=10800"},
                                 {"01/04/2026..15/04/2026=54000"}},
                      SeriesCase{"OneDay",
                                 DataDate(9, 3, 2026),
                                 DataDate(9, 3, 2026),
                                 {"09/03/2026..09/03/2026=3600"},
                                 {"09/03/2026..09/03/2026=3600"}}),
    [](const ::testing::TestParamInfo<SeriesCase>& info) { return info.param.name; });

// Building from an empty daily array must leave both series empty rather than add a period without
// dates.
TEST(WorkloadSeriesNoDays, ATechnicianWithoutDaysHasNoWeeksOrMonths) {
    CTechniciansArrayElem technician(3);
    technician.BuildWeeksAndMonths();
    EXPECT_TRUE(technician.GetWeekly().IsEmpty());
    EXPECT_TRUE(technician.GetMonthly().IsEmpty());
    // The addresses are compared, so GetLevel(7) has to hand back the daily array itself and not
    // an equal copy.
    EXPECT_EQ(&technician.GetLevel(7), &technician.GetDaily());
}

}  // namespace
