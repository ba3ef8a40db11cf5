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

}  // namespace excisebatches
