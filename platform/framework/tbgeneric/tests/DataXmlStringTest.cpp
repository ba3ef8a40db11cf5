/*
 * Feeds XML text to the data objects through AssignFromXMLString, checks whether it was accepted
 * and reads the value back. A refused text has to return false, and the date and integer cases
 * also show that the earlier value survives. Objects are reused from one step to the next, so the
 * order of the assignments matters.
 */
#include <gtest/gtest.h>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"

namespace {

TEST(DataXmlStringTest, DatesDateTimesAndTimesOfDayInTheirXmlForms) {
    DataDate date;
    EXPECT_TRUE(date.AssignFromXMLString("2026-12-14"));
    EXPECT_EQ(std::get<std::string>(date.GetDbValue()), "2026-12-14 00:00:00");
    // The zone is accepted but shifts nothing: midnight at +01:00 stays on the 15th instead of
    // falling back to the 14th.
    EXPECT_TRUE(date.AssignFromXMLString("2026-12-15+01:00"));
    EXPECT_EQ(std::get<std::string>(date.GetDbValue()), "2026-12-15 00:00:00");
    // A plain date keeps midnight even when the text carries a time.
    EXPECT_TRUE(date.AssignFromXMLString("2026-12-16T10:20:30"));
    EXPECT_EQ(std::get<std::string>(date.GetDbValue()), "2026-12-16 00:00:00");

    DataDate stamp;
    // A full date keeps the time of day; the fraction .125 does not show in the database value.
    stamp.SetFullDate();
    EXPECT_TRUE(stamp.AssignFromXMLString("2026-12-14T10:20:30.125Z"));
    EXPECT_EQ(std::get<std::string>(stamp.GetDbValue()), "2026-12-14 10:20:30");

    DataLng time;
    time.SetAsTimeOfDay();
    EXPECT_TRUE(time.AssignFromXMLString("08:30:15"));
    // Held as seconds since midnight, here 30615.
    EXPECT_EQ(static_cast<int>(time), 8 * 3600 + 30 * 60 + 15);

    // Day first, a day February lacks, an hour past 23 and parts without leading zeros are all
    // refused.
    for (const char* bad : {"14/12/2026", "2026-02-30", "2026-12-14T25:00:00", "2026-1-1"}) {
        DataDate kept(1, 1, 2020);
        EXPECT_FALSE(kept.AssignFromXMLString(bad)) << bad;
        EXPECT_EQ(kept.Year(), 2020) << bad;
    }
    // Empty text is no error: it clears the date.
    EXPECT_TRUE(date.AssignFromXMLString(""));
    EXPECT_TRUE(date.IsEmpty());
}

TEST(DataXmlStringTest, NumbersBooleansAndText) {
    DataInt number;
    EXPECT_TRUE(number.AssignFromXMLString(" 12 "));
    EXPECT_EQ(static_cast<int>(number), 12);
    EXPECT_FALSE(number.AssignFromXMLString("12a"));
    EXPECT_EQ(static_cast<int>(number), 12);
    DataQty qty;
    EXPECT_TRUE(qty.AssignFromXMLString("1234.5"));
    EXPECT_DOUBLE_EQ(static_cast<double>(qty), 1234.5);
    EXPECT_FALSE(qty.AssignFromXMLString("1,5"));
    DataBool flag;
    EXPECT_TRUE(flag.AssignFromXMLString("1"));
    EXPECT_TRUE(static_cast<bool>(flag));
    EXPECT_TRUE(flag.AssignFromXMLString("false"));
    EXPECT_FALSE(static_cast<bool>(flag));
    EXPECT_FALSE(flag.AssignFromXMLString("yes"));
    DataStr text;
    EXPECT_TRUE(text.AssignFromXMLString(" as is "));
    EXPECT_EQ(text.GetString(), " as is ");
}

}  // namespace
