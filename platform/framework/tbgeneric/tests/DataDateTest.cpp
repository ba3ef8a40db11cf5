/*
 * Checks how dates are parsed, stored, shown and moved. Most tests compare the stored text, year
 * first and with a time, because it shows at once the date, the time and whether the value is
 * empty. The same type works in three modes that decide what survives a read or an assignment: a
 * plain date keeps midnight, a full date keeps its time, and a time of day keeps the hours on a
 * fixed day.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tbgeneric/DataDate.h"

namespace {

std::string Stored(const DataDate& date) {
    return std::get<std::string>(date.GetDbValue());
}

// The hours given to the constructor survive the later switch to a full date, which is what lets
// the tests build a date-time in two steps.
DataDate FullDate(int day, int month, int year, int hour, int minute, int second) {
    DataDate date(day, month, year, hour, minute, second);
    date.SetFullDate();
    return date;
}

TEST(DataDateTest, ParsesBothFormsAndRejectsWhatIsNoDate) {
    // Each pair is the text read and the stored form expected. A day the month lacks, such as
    // 31/02, gives the empty date instead of rolling over into March, and anything left after a
    // valid date or time rejects the whole text. Blanks around the text, or several between date
    // and time, do no harm.
    const std::pair<std::string, std::string> cases[] = {
        {"2024-03-15", "2024-03-15 00:00:00"},
        {"2024-03-15 10:30:45", "2024-03-15 10:30:45"},
        {"15/03/2024", "2024-03-15 00:00:00"},
        {"15/03/2024 10:30", "2024-03-15 10:30:00"},
        {"  05/01/2023 ", "2023-01-05 00:00:00"},
        {"29/02/2024", "2024-02-29 00:00:00"},
        {"1799-12-31 00:00:00", DataDate::EmptyStored},
        {"31/02/2024", DataDate::EmptyStored},
        {"2023-02-29", DataDate::EmptyStored},
        {"2024-03-15 24:00:00", DataDate::EmptyStored},
        {"15/03/2024 10:60", DataDate::EmptyStored},
        {"", DataDate::EmptyStored},
        {"tomorrow", DataDate::EmptyStored},
        {"2026-01-05xyz", DataDate::EmptyStored},
        {"2026-01-05 xyz", DataDate::EmptyStored},
        {"05/01/2026x", DataDate::EmptyStored},
        {"2026-01-05 10:30:45 x", DataDate::EmptyStored},
        {"05/01/2026 10:30x", DataDate::EmptyStored},
        {"2026-01-05 10:", DataDate::EmptyStored},
        {"2026-01-0510:30", DataDate::EmptyStored},
        {"2026-01-05T10:30:45", DataDate::EmptyStored},
        {" 2026-01-05 10:30:45  ", "2026-01-05 10:30:45"},
        {"05/01/2026  10:30:45", "2026-01-05 10:30:45"},
    };
    for (const auto& [text, stored] : cases)
        EXPECT_EQ(Stored(DataDate::Parse(text)), stored) << text;
}

// A column's text is read the short way when it has the stored form; whatever it holds, the
// date is the one the parser reads.
TEST(DataDateTest, AColumnsTextReadsAsTheParserReadsIt) {
    // Besides valid texts, the list has some of the stored length with one wrong character. The
    // "/" in "10:3/:45" comes right before "0" in ASCII, so it catches a digit test with a loose
    // lower bound.
    for (const char* text : {"2024-03-15 10:30:45", "1799-12-31 00:00:00", "2023-02-29 00:00:00",
                             "2024-03-15 24:00:00", "2024-13-15 00:00:00", "2024-03-1a 10:30:45",
                             "2024-03-15 10:3/:45", "-024-03-15 10:30:45", "2024-03-15T10:30:45",
                             "2024-03-15", "15/03/2024 10:30", "", "tomorrow"}) {
        DataDate read;
        read.SetFullDate();
        // Loads another valid date first, so a text that is no date must empty the value and not
        // leave the old one in place.
        read.SetDbText("2025-07-01 08:15:00");
        read.SetDbText(text);
        EXPECT_EQ(Stored(read), Stored(DataDate::Parse(text))) << text;
    }
}

// Dates and date-times share one column form, so the stored text sorts as the dates do,
// and a plain date equals the same day at midnight.
TEST(DataDateTest, StoredTextSortsAsTheDatesDo) {
    const std::vector<DataDate> chronological = {
        DataDate(),
        DataDate(1, 1, 1900),
        DataDate(15, 3, 2024),
        FullDate(15, 3, 2024, 0, 0, 1),
        FullDate(15, 3, 2024, 10, 0, 0),
        DataDate(16, 3, 2024),
        DataDate(1, 1, 2025),
    };
    // Each entry is compared with the one before it, so the list must stay strictly ascending. The
    // empty date comes first because its stored text, in 1799, sorts below the others.
    for (size_t i = 1; i < chronological.size(); ++i) {
        EXPECT_LT(Stored(chronological[i - 1]), Stored(chronological[i])) << i;
        EXPECT_LT(chronological[i - 1], chronological[i]) << i;
    }
    EXPECT_EQ(DataDate(15, 3, 2024), FullDate(15, 3, 2024, 0, 0, 0));
    EXPECT_NE(Stored(DataDate(15, 3, 2024)), Stored(FullDate(15, 3, 2024, 10, 0, 0)));
}

TEST(DataDateTest, WhatItShowsParsesBack) {
    for (const DataDate& date :
         {DataDate(15, 3, 2024), FullDate(15, 3, 2024, 10, 30, 45), DataDate(1, 12, 1800)}) {
        // Goes through the stored form, so a time lost while showing or parsing would also fail.
        EXPECT_EQ(Stored(DataDate::Parse(date.FormatData())), Stored(date)) << date.FormatData();
    }
    EXPECT_EQ(DataDate().FormatData(), "");
}

TEST(DataDateTest, APlainDateKeepsMidnightAndAFullDateItsTime) {
    const DbValue stored = std::string("2024-03-15 10:30:45");
    DataDate plain;
    // The mode of the receiving value decides: the same column text loses its 10:30:45 here and
    // keeps it in the full date below.
    plain.SetDbValue(stored);
    EXPECT_EQ(Stored(plain), "2024-03-15 00:00:00");

    DataDate full;
    full.SetFullDate();
    full.SetDbValue(stored);
    EXPECT_EQ(Stored(full), "2024-03-15 10:30:45");
}

TEST(DataDateTest, ATimeOfDayKeepsTheHoursAloneAndMidnightIsNoEmptyDate) {
    DataDate time;
    time.SetAsTime();
    EXPECT_TRUE(time.IsEmpty());
    EXPECT_EQ(time.FormatData(), "");
    // Assignment takes the value but not the mode: `time` stays a time of day, so 15/03/2024 is
    // replaced by the fixed day 1899-12-30.
    time = FullDate(15, 3, 2024, 10, 30, 45);
    EXPECT_EQ(Stored(time), "1899-12-30 10:30:45");
    EXPECT_EQ(time.FormatData(), "10:30:45");
    // Midnight is a real time here. Its stored form, 1899-12-30 00:00:00, differs from the empty
    // date, so emptiness can't be judged by the hours being zero.
    time.SetDbValue(std::string("2024-03-15 00:00:00"));
    EXPECT_FALSE(time.IsEmpty());
    EXPECT_EQ(Stored(time), "1899-12-30 00:00:00");
    time = DataDate();
    EXPECT_TRUE(time.IsEmpty());
    const DataDate copy = [] {
        DataDate t;
        t.SetAsTime();
        // An hour of one digit and missing seconds are accepted, and both are filled in when
        // shown: 9:05 becomes 09:05:00.
        t = DataDate::ParseTime("9:05");
        return t;
    }();
    EXPECT_TRUE(copy.IsATime());
    EXPECT_EQ(copy.FormatData(), "09:05:00");

    const struct {
        const char* text;
        const char* stored;  // empty: no time
    } cases[] = {{"14:35", "1899-12-30 14:35:00"},
                 {"14:35:10", "1899-12-30 14:35:10"},
                 {"00:00", "1899-12-30 00:00:00"},
                 {"24:00", ""},
                 {"10:60", ""},
                 {"14:35:10x", ""},
                 {"-1:05", ""},
                 {"2024-03-15", ""},
                 {"", ""}};
    for (const auto& c : cases) {
        const DataDate parsed = DataDate::ParseTime(c.text);
        // An empty result is turned into "" to match the table, while 00:00 must come through as a
        // time and not as empty.
        EXPECT_EQ(parsed.IsEmpty() ? std::string() : Stored(parsed), c.stored) << c.text;
    }
}

struct Ymd {
    int day, month, year;
};

// Compares the fields one by one, so a failure names the part that is wrong.
void ExpectDate(const DataDate& date, Ymd expected) {
    EXPECT_EQ(date.Day(), expected.day);
    EXPECT_EQ(date.Month(), expected.month);
    EXPECT_EQ(date.Year(), expected.year);
}

// The cases sit on both sides of 29 February. From 29/02/2000, 365 days lead to 28/02/2001, so 366
// give 01/03/2001; 2100 has no leap day, so the day before 1 March is the 28th.
TEST(DataDateTest, AddDaysCrossesMonthsYearsAndLeapDays) {
    const struct {
        Ymd from;
        long long days;
        Ymd to;
    } cases[] = {
        {{28, 2, 2024}, 1, {29, 2, 2024}},  {{28, 2, 2023}, 1, {1, 3, 2023}},
        {{31, 12, 2023}, 1, {1, 1, 2024}},  {{1, 3, 2024}, -1, {29, 2, 2024}},
        {{1, 3, 2100}, -1, {28, 2, 2100}},  {{1, 3, 2000}, -1, {29, 2, 2000}},
        {{29, 2, 2000}, 366, {1, 3, 2001}}, {{31, 1, 2024}, 30, {1, 3, 2024}},
        {{1, 1, 2024}, -365, {1, 1, 2023}}, {{15, 3, 2024}, 0, {15, 3, 2024}},
    };
    for (const auto& c : cases) {
        // Adds the case to the failure message, since ExpectDate's own lines are the same for each
        // row.
        SCOPED_TRACE(testing::Message()
                     << c.from.day << "/" << c.from.month << "/" << c.from.year << " + " << c.days);
        ExpectDate(DataDate(c.from.day, c.from.month, c.from.year).AddDays(c.days), c.to);
    }
}

// The day is kept where the target month has it and lowered to the month's last day where not:
// 31/01/2024 plus one month is 29/02/2024. Negative counts cross years too: 15/01/2024 less 14
// months is 15/11/2022.
TEST(DataDateTest, AddMonthsClampsToTheLastDayOfTheMonth) {
    const struct {
        Ymd from;
        int months;
        Ymd to;
    } cases[] = {
        {{31, 1, 2024}, 1, {29, 2, 2024}},  {{31, 1, 2023}, 1, {28, 2, 2023}},
        {{31, 3, 2024}, -1, {29, 2, 2024}}, {{31, 5, 2024}, 1, {30, 6, 2024}},
        {{15, 11, 2023}, 3, {15, 2, 2024}}, {{15, 1, 2024}, -14, {15, 11, 2022}},
        {{29, 2, 2024}, 12, {28, 2, 2025}}, {{31, 12, 2023}, 2, {29, 2, 2024}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.day << "/" << c.from.month << "/" << c.from.year
                                        << " + " << c.months << " months");
        ExpectDate(DataDate(c.from.day, c.from.month, c.from.year).AddMonths(c.months), c.to);
    }
}

// Sunday is 0 and Saturday 6, unlike WeekDay, which starts at Monday: 01/01/1970, a Thursday,
// gives 4. The dates before 1970 catch a weekday worked out from a negative day count without
// correction.
TEST(DataDateTest, DayOfWeekCountsFromSunday) {
    const std::pair<Ymd, int> cases[] = {
        {{1, 1, 1970}, 4},   {{15, 3, 2024}, 5}, {{29, 2, 2000}, 2},
        {{31, 12, 1799}, 2}, {{1, 3, 2100}, 1},  {{1, 1, 1600}, 6},
    };
    for (const auto& [date, weekday] : cases)
        EXPECT_EQ(DataDate(date.day, date.month, date.year).DayOfWeek(), weekday) << date.year;
}

TEST(DataDateTest, ArithmeticKeepsTheTimeOfAFullDate) {
    // One day takes 31/01 to 01/02 and one month takes that to 01/03, with 23:59:59 carried
    // through both steps. The order matters, since adding the month first would clamp to 29/02
    // before the day is added.
    const DataDate moved = FullDate(31, 1, 2024, 23, 59, 59).AddDays(1).AddMonths(1);
    EXPECT_EQ(Stored(moved), "2024-03-01 23:59:59");
}

}  // namespace
