#include "qvteleaccise/batchdocuments/AlcoppRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/FixedWidthFields.h"

namespace excisebatches {

TEST(AlcoppRecordTest, PrefixFieldsAndLineEnd) {
    AlcoppRecord record("IT00DEP", DataDate(5, 3, 2026), 'E');
    record.Add("I").AddEmpty(2).Add("12.50");
    EXPECT_EQ(record.GetLine(), "ALCOPPIT00DEP20260305EI\t\t\t12.50\t\r\n");
}

TEST(AlcoppRecordTest, EmptyDateAndBreakingCharactersInValues) {
    AlcoppRecord record("IT00DEP", DataDate(), 'A');
    record.Add("a\tb\r\nc");
    EXPECT_EQ(record.GetLine(), "ALCOPPIT00DEP00000000Aa b  c\t\r\n");
}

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
    for (int i = -3000; i <= 3000; ++i) {
        sum += i * 0.37;
        for (const double value : {i * 0.01, i * 0.05 * 0.7, i / 8.0, i * 1.1, sum})
            for (const int decimals : {0, 2, 3, 5})
                ASSERT_EQ(AlcoppRecord::Number(value, decimals),
                          FixedWidthFields::Quantity(value, decimals))
                    << value << " with " << decimals << " decimals";
    }
}

}  // namespace excisebatches
