#include "qvteleaccise/batchdocuments/AlcoppRecord.h"

#include <gtest/gtest.h>

#include "tbgeneric/DataDate.h"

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

}  // namespace excisebatches
