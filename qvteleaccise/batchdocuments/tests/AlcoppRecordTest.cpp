/*
 * Pins down the exact text of AlcoppRecord lines: a prefix, then fields that each end in a tab,
 * then a carriage return and line feed. The first tests compare whole lines with literals,
 * covering cleaned values, changed fields and restarted records. The number tests use
 * FixedWidthFields as the reference, so they demand equal text without fixing what that text is.
 * The last ones reuse a single record on purpose, since leftovers of earlier content would show up
 * in its line.
 */
#include "qvteleaccise/batchdocuments/AlcoppRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/FixedWidthFields.h"

namespace excisebatches {

// The date, given as day, month, year, is written as 20260305, and no tab parts the kind 'E' from
// the first field. The two empty fields add one tab each, which makes three in a row after "I".
TEST(AlcoppRecordTest, PrefixFieldsAndLineEnd) {
    AlcoppRecord record("IT00DEP", DataDate(5, 3, 2026), 'E');
    record.Add("I").AddEmpty(2).Add("12.50");
    EXPECT_EQ(record.GetLine(), "ALCOPPIT00DEP20260305EI\t\t\t12.50\t\r\n");
}

// Tab, carriage return and line feed would split a field or the line, so each becomes one space:
// "\r\n" gives two. An empty date fills its eight places with zeros.
TEST(AlcoppRecordTest, EmptyDateAndBreakingCharactersInValues) {
    AlcoppRecord record("IT00DEP", DataDate(), 'A');
    record.Add("a\tb\r\nc");
    EXPECT_EQ(record.GetLine(), "ALCOPPIT00DEP00000000Aa b  c\t\r\n");
}

// Fields count from 1, so with four of them positions 0 and 5 must change nothing. The new values
// are longer, as "x y" for "bb", or shorter, as nothing for "d", so the fields behind them have to
// shift without damage.
TEST(AlcoppRecordTest, SetChangesOneFieldOfTheRecordAndStartBeginsItAgain) {
    AlcoppRecord record("IT00DEP", DataDate(5, 3, 2026), 'C');
    record.Add("a").Add("bb").AddEmpty().Add("d");
    record.Set(2, "x\ty");
    record.Set(3, "z");
    record.Set(4, "");
    record.Set(0, "none");
    record.Set(5, "none");
    EXPECT_EQ(record.GetLine(), "ALCOPPIT00DEP20260305Ca\tx y\tz\t\t\r\n");
    EXPECT_EQ(record.GetFieldCount(), 4u);

    record.Start("IT00DEP", DataDate(), 'A');
    record.Add("1");
    EXPECT_EQ(record.GetLine(), "ALCOPPIT00DEP00000000A1\t\r\n");
}

// The number fields take a short way for the common amounts: whatever the value, the text is
// the general conversion's to the character.
TEST(AlcoppRecordTest, NumbersAreWrittenAsTheGeneralConversionWritesThem) {
    // Chosen around the spots where rounding can go either way: 0.125 is an exact tie at two
    // decimals, while 2.675 is stored slightly below its written value. Negative zero, huge and
    // tiny values, infinity and not-a-number are there for the values a short way may not cover.
    const double values[] = {0.0,         0.15000000000000002,
                             0.35,        -0.35,
                             0.004999999, 0.0050000001,
                             2.675,       -0.0,
                             1.0,         -1.0,
                             0.5,         2.5,
                             0.125,       -0.125,
                             0.005,       0.015,
                             1.0 / 3.0,   0.1,
                             1234.5,      -7.25,
                             99999.99,    1e-7,
                             -1e-7,       0.05 * 7,
                             1e9,         123456789012.34567,
                             9.999995,    1e15,
                             -1e16,       1e300,
                             5e-324,      std::numeric_limits<double>::infinity(),
                             std::nan("")};
    for (int decimals = 0; decimals <= 6; ++decimals)
        for (const double value : values)
            EXPECT_EQ(AlcoppRecord::Number(value, decimals),
                      FixedWidthFields::Quantity(value, decimals))
                << value << " with " << decimals << " decimals";
    // Amounts, litres and quantities as lines carry them, sums of them included.
    double sum = 0;
    // The running sum falls to about -1,665,555 when i reaches 0 and climbs back towards zero,
    // gathering rounding error on the way. Dividing by 8 gives exact ties, such as 0.125 for i =
    // 1. ASSERT stops at the first difference, as there are 120,020 comparisons.
    for (int i = -3000; i <= 3000; ++i) {
        sum += i * 0.37;
        for (const double value : {i * 0.01, i * 0.05 * 0.7, i / 8.0, i * 1.1, sum})
            for (const int decimals : {0, 2, 3, 5})
                ASSERT_EQ(AlcoppRecord::Number(value, decimals),
                          FixedWidthFields::Quantity(value, decimals))
                    << value << " with " << decimals << " decimals";
    }
}

// Numbers, integers and dates are written straight into the line: each field reads as its
// text added whole would, whatever room the line had left.
TEST(AlcoppRecordTest, FieldsWrittenInPlaceReadAsTheirTexts) {
    const double numbers[] = {0.0,
                              -0.0,
                              0.5,
                              -0.35,
                              2.675,
                              0.125,
                              1.0 / 3.0,
                              1234.5,
                              -7.25,
                              -1e-7,
                              123456789012.34567,
                              1e15,
                              -1e16,
                              1e300,
                              std::numeric_limits<double>::infinity(),
                              std::nan("")};
    const long long integers[] = {0,
                                  7,
                                  -42,
                                  2026,
                                  std::numeric_limits<long long>::min(),
                                  std::numeric_limits<long long>::max()};
    const DataDate dates[] = {DataDate(), DataDate(5, 3, 2026), DataDate(1, 1, 1),
                              DataDate(31, 12, 9999)};
    AlcoppRecord straight("IT00DEP", DataDate(5, 3, 2026), 'C');
    AlcoppRecord whole("IT00DEP", DataDate(5, 3, 2026), 'C');
    // Minus one decimals is tried as well. Both records grow by the same 128 number fields, so the
    // writing meets the line at many different lengths.
    for (int decimals = -1; decimals <= 6; ++decimals)
        for (const double value : numbers) {
            straight.AddNumber(value, decimals);
            whole.Add(AlcoppRecord::Number(value, decimals));
        }
    for (const long long value : integers) {
        straight.AddInteger(value);
        whole.Add(std::to_string(value));
    }
    for (const DataDate& date : dates) {
        straight.AddDate(date);
        whole.Add(FixedWidthFields::Date(date));
    }
    EXPECT_EQ(straight.GetLine(), whole.GetLine());
    EXPECT_EQ(straight.GetFieldCount(), whole.GetFieldCount());
    // Changing a field in the middle shows whether the in-place writes also recorded where each
    // field begins and ends; the line alone would not.
    straight.Set(2, "x");
    whole.Set(2, "x");
    EXPECT_EQ(straight.GetLine(), whole.GetLine());
}

// A record started again keeps the prefix it had only while the tax warehouse and the date
// are those of the one before.
TEST(AlcoppRecordTest, StartWritesThePrefixOfEachRecord) {
    // The order matters, because each case is started on the record the previous one left. Kind,
    // day, month, year and warehouse code change one at a time, and then an empty date comes and
    // goes. "IT9\tX" is shorter than "IT00DEP", so the prefix also changes length in both
    // directions.
    const struct {
        const char* repository;
        DataDate date;
        char kind;
        const char* line;
    } cases[] = {
        {"IT00DEP", DataDate(5, 3, 2026), 'C', "ALCOPPIT00DEP20260305C1\t\r\n"},
        {"IT00DEP", DataDate(5, 3, 2026), 'G', "ALCOPPIT00DEP20260305G1\t\r\n"},
        {"IT00DEP", DataDate(6, 3, 2026), 'G', "ALCOPPIT00DEP20260306G1\t\r\n"},
        {"IT00DEP", DataDate(6, 4, 2026), 'G', "ALCOPPIT00DEP20260406G1\t\r\n"},
        {"IT00DEP", DataDate(6, 4, 2027), 'G', "ALCOPPIT00DEP20270406G1\t\r\n"},
        {"IT9\tX", DataDate(6, 4, 2027), 'G', "ALCOPPIT9 X20270406G1\t\r\n"},
        {"IT9\tX", DataDate(), 'A', "ALCOPPIT9 X00000000A1\t\r\n"},
        {"IT00DEP", DataDate(), 'A', "ALCOPPIT00DEP00000000A1\t\r\n"},
        {"IT00DEP", DataDate(5, 3, 2026), 'C', "ALCOPPIT00DEP20260305C1\t\r\n"},
    };
    AlcoppRecord record("IT00DEP", DataDate(5, 3, 2026), 'C');
    // Any part of this long field that survived the first Start would appear behind the "1" of the
    // first case.
    record.Add("a long first field that the next records do not have");
    for (const auto& c : cases) {
        record.Start(c.repository, c.date, c.kind);
        record.Add("1");
        EXPECT_EQ(record.GetLine(), c.line) << c.line;
    }
}

}  // namespace excisebatches
