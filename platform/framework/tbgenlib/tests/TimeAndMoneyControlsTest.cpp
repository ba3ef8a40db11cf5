/*
 * Checks how two edit controls turn values into text and back, calling FormatValue and ParseValue
 * directly with no window. Elapsed time is held in seconds.
 */
#include <gtest/gtest.h>

#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgenlib/CElapsedTimeEdit.h"
#include "tbgenlib/CNAMoneyEdit.h"

TEST(TimeAndMoneyControlsTest, ElapsedTimeShowsAndTakesHoursAndMinutes) {
    const CElapsedTimeEdit edit;
    EXPECT_EQ(edit.FormatValue(DataLng(28800)), "08:00");
    EXPECT_EQ(edit.FormatValue(DataLng(90000)), "25:00");  // a sum is not wrapped at midnight
    EXPECT_EQ(edit.FormatValue(DataLng(0)), "00:00");
    DataLng value;
    EXPECT_TRUE(edit.ParseValue(value, "09:30"));
    // 9 * 3600 + 30 * 60 = 34200; text without a colon, as below, is taken as plain seconds.
    EXPECT_EQ(static_cast<long>(value), 34200);
    EXPECT_TRUE(edit.ParseValue(value, "3600"));
    EXPECT_EQ(static_cast<long>(value), 3600);
    // Refused text leaves the value at the 3600 of the last good parse.
    for (const char* wrong : {"9:75", "ab:10", "10:", "-1:00"}) {
        EXPECT_FALSE(edit.ParseValue(value, wrong)) << wrong;
        EXPECT_EQ(static_cast<long>(value), 3600);
    }
    // Empty text is accepted and empties the value.
    EXPECT_TRUE(edit.ParseValue(value, ""));
    EXPECT_TRUE(value.IsEmpty());
}

TEST(TimeAndMoneyControlsTest, AnAmountNotGivenShowsNothing) {
    const CNAMoneyEdit edit;
    EXPECT_EQ(edit.FormatValue(DataMon(0)), "");
    EXPECT_NE(edit.FormatValue(DataMon(2.5)), "");
}
