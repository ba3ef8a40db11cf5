/*
 * Checks the rules the data types share through their DataObj base: the form stored in the
 * database, emptiness, comparison, assignment across types and the text shown. Tables of cases
 * hold makers instead of objects, and the parameterised tests call them to get a new value, so one
 * body covers many types through the base interface. The remaining tests cover what belongs to a
 * single type, such as enum tags, rounding, upper-case codes and times of day.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"

namespace {

using Maker = std::function<std::unique_ptr<DataObj>()>;

// The arguments are captured by value and a new object is built on each call, so a test can change
// its value without touching the table or another test.
template <class T, class... Args>
Maker Make(Args... args) {
    return [=] { return std::unique_ptr<DataObj>(new T(args...)); };
}

// Make only calls a constructor, and a date-time also needs SetFullDate afterwards.
Maker MakeFullDate(int day, int month, int year, int hour, int minute, int second) {
    return [=] {
        auto date = std::make_unique<DataDate>(day, month, year, hour, minute, second);
        date->SetFullDate();
        return std::unique_ptr<DataObj>(std::move(date));
    };
}

// One value of each type with the form the database holds and the form its column
// defaults to once the value is cleared.
struct StoredCase {
    const char* name;
    Maker make;
    DbValue stored;
    // Whether the value counts as empty before it is cleared.
    bool empty;
    // Not always zero or empty text: an enum keeps its tag and a date goes to its own empty form.
    DbValue cleared;
};

// An enum is stored as tag * 65536 + item, so tag 10 with item 3 is 655363, and clearing leaves
// 655360, the tag with item 0. Tag 40000 gives 2621440005, beyond a signed 32-bit integer, so it
// fails if the stored form is narrowed on the way. A false flag already counts as empty, as does a
// date never set.
const StoredCase kStoredCases[] = {
    {"Text", Make<DataStr>("Vuoti a rendere"), std::string("Vuoti a rendere"), false,
     std::string()},
    {"Long", Make<DataLng>(2000000000), 2000000000LL, false, 0LL},
    // Pack counts and line numbers pass the 16-bit range.
    {"Integer", Make<DataInt>(40000), 40000LL, false, 0LL},
    {"BoolTrue", Make<DataBool>(true), 1LL, false, 0LL},
    {"BoolFalse", Make<DataBool>(false), 0LL, true, 0LL},
    {"Double", Make<DataDbl>(0.1), 0.1, false, 0.0},
    {"Money", Make<DataMon>(1234567.89), 1234567.89, false, 0.0},
    {"Quantity", Make<DataQty>(2.05 * 60), 2.05 * 60, false, 0.0},
    {"Percent", Make<DataPerc>(22.5), 22.5, false, 0.0},
    {"Enum", Make<DataEnum, WORD, WORD>(10, 3), 10LL * 65536 + 3, false, 10LL * 65536},
    {"EnumHighTag", Make<DataEnum, WORD, WORD>(40000, 5), 40000LL * 65536 + 5, false,
     40000LL * 65536},
    {"Date", Make<DataDate>(29, 2, 2024), std::string("2024-02-29 00:00:00"), false,
     std::string(DataDate::EmptyStored)},
    {"DateTime", MakeFullDate(15, 3, 2024, 10, 30, 45), std::string("2024-03-15 10:30:45"), false,
     std::string(DataDate::EmptyStored)},
    {"EmptyDate", Make<DataDate>(), std::string("1799-12-31 00:00:00"), true,
     std::string(DataDate::EmptyStored)},
};

// GoogleTest finds this by argument lookup and prints the case's name in messages in place of its
// raw bytes.
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredFormTest : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredFormTest, WritesTheColumnForm) {
    EXPECT_EQ(GetParam().make()->GetDbValue(), GetParam().stored);
}

TEST_P(StoredFormTest, ReadsBackTheSameValue) {
    const auto original = GetParam().make();
    // The clone has the right type and mode, such as a date that keeps its time. Clearing it first
    // proves that the value compared below came from SetDbValue.
    const auto read = original->Clone();
    read->Clear();
    read->SetDbValue(GetParam().stored);
    EXPECT_EQ(read->GetDbValue(), GetParam().stored);
    EXPECT_TRUE(read->IsEqual(*original));
    EXPECT_EQ(read->IsEmpty(), GetParam().empty);
}

TEST_P(StoredFormTest, ClearGoesBackToTheColumnDefault) {
    const auto value = GetParam().make();
    EXPECT_EQ(value->IsEmpty(), GetParam().empty);
    value->Clear();
    EXPECT_TRUE(value->IsEmpty());
    EXPECT_EQ(value->GetDbValue(), GetParam().cleared);
}

// The case names become part of the test names, so each must be unique in its table and made of
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(EveryType, StoredFormTest, testing::ValuesIn(kStoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataBoolTest, ReadsIntegersAndTheTextsOneAndZero) {
    const std::pair<DbValue, bool> cases[] = {{1LL, true},
                                              {0LL, false},
                                              {std::string("1"), true},
                                              {std::string("0"), false},
                                              {1.0, true}};
    for (const auto& [stored, expected] : cases) {
        // Starts from the opposite value, so a read that did nothing would fail.
        DataBool flag(!expected);
        flag.SetDbValue(stored);
        EXPECT_EQ(static_cast<bool>(flag), expected) << testing::PrintToString(stored);
    }
}

TEST(DataEnumTest, TakesAValueOfAnotherTag) {
    DataEnum status(10, 1);
    // The tag comes from the stored value and not from the target: 27 * 65536 + 4 is 1769476,
    // which splits back into tag 27 and item 4. The cast picks the integer alternative of DbValue.
    status.SetDbValue(static_cast<long long>(DataEnum::MakeValue(27, 4)));
    EXPECT_EQ(status.GetTagValue(), 27);
    EXPECT_EQ(status.GetItemValue(), 4);
    status = DataEnum::MakeValue(3, 0);
    EXPECT_EQ(status.GetDbValue(), DbValue(3LL * 65536));
}

// Values that differ only by the noise of binary arithmetic are the same amount.
struct EpsilonCase {
    const char* name;
    Maker make;
    // Loaded into a clone of the made value, so both sides have the same type and the same
    // tolerance.
    double other;
    bool equal;
};

// The pairs close in on each type's tolerance from both sides. For quantities a difference of
// 0.0000005 is still equal and 0.000002 is not; for money 0.000004 is equal and 0.00002 is not.
// The computed amounts, such as 2.05 * 60 against 123, differ only in the last binary digits.
const EpsilonCase kEpsilonCases[] = {
    {"QuantityOfPriceTimesMinutes", Make<DataQty>(2.05 * 60), 123.0, true},
    {"QuantityWithinMillionth", Make<DataQty>(1.0000005), 1.0, true},
    {"QuantityBeyondMillionth", Make<DataQty>(1.000002), 1.0, false},
    {"MoneyOfSummedCents", Make<DataMon>(0.1 + 0.2), 0.3, true},
    {"MoneyWithinEpsilon", Make<DataMon>(100.000004), 100.0, true},
    {"MoneyBeyondEpsilon", Make<DataMon>(100.00002), 100.0, false},
    {"PercentWithinMillionth", Make<DataPerc>(33.3333334), 33.3333333, true},
    {"DoubleOfPriceTimesMinutes", Make<DataDbl>(2.05 * 60), 123.0, true},
};

void PrintTo(const EpsilonCase& c, std::ostream* os) {
    *os << c.name;
}

class EpsilonTest : public testing::TestWithParam<EpsilonCase> {};

TEST_P(EpsilonTest, ComparesWithTheTypesEpsilon) {
    const auto value = GetParam().make();
    const auto other = value->Clone();
    other->SetDbValue(GetParam().other);
    EXPECT_EQ(value->IsEqual(*other), GetParam().equal);
    // Equality must hold in both directions, and Compare must give 0 in just the same cases, or
    // sorting and equality would disagree on the same two amounts.
    EXPECT_EQ(other->IsEqual(*value), GetParam().equal);
    EXPECT_EQ(value->Compare(*other) == 0, GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(Numbers, EpsilonTest, testing::ValuesIn(kEpsilonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Emptiness uses the type's tolerance as well, so 0.000004 is nothing as money but still a
// quantity. A remainder of two amounts that should cancel out counts as empty too.
TEST(DataDblTest, ARemainderBelowTheEpsilonIsEmpty) {
    EXPECT_TRUE(DataMon(4e-6).IsEmpty());
    EXPECT_FALSE(DataMon(2e-5).IsEmpty());
    EXPECT_TRUE(DataQty(4e-7).IsEmpty());
    EXPECT_FALSE(DataQty(4e-6).IsEmpty());
    EXPECT_TRUE(DataQty(2.05 * 60 - 123).IsEmpty());
}

// In binary 2.675 and 1.005 lie slightly below the half, so plain scaling and rounding could give
// 2.67 and 1.00. The last case guards the other side: 2.0004999 is truly below the half and must
// not be lifted to 2.001.
TEST(DataDblTest, RoundsHalfAwayFromZeroDespiteTheBinaryForm) {
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {{2.675, 2, 2.68}, {-2.675, 2, -2.68},           {1.005, 2, 1.01},   {0.5, 0, 1.0},
                 {-0.5, 0, -1.0},  {1234567.125, 2, 1234567.13}, {2.0004999, 3, 2.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DataDbl::Round(c.value, c.decimals), c.rounded) << c.value;
}

// The amount shown must be the amount the same value rounds to.
TEST(DataDblTest, ShowsTheRoundedAmount) {
    // Money and percentages show two decimals, quantities three. An amount that rounds to zero
    // loses its sign, so -0.004 shows as 0.00 and not as -0.00.
    const std::pair<Maker, std::string> cases[] = {
        {Make<DataMon>(1234.5), "1234.50"}, {Make<DataMon>(1.005), "1.01"},
        {Make<DataMon>(2.675), "2.68"},     {Make<DataMon>(-1.005), "-1.01"},
        {Make<DataMon>(-0.004), "0.00"},    {Make<DataQty>(2.05 * 60), "123.000"},
        {Make<DataPerc>(22.5), "22.50"},
    };
    for (const auto& [make, shown] : cases) EXPECT_EQ(make()->FormatData(), shown);
}

TEST(DataStrTest, AnUpperCaseCodeUpperCasesEveryWayIn) {
    DataStr code("ab1");
    // Converts the text already held, not only what is assigned later.
    code.SetUpperCase();
    EXPECT_EQ(code.GetString(), "AB1");
    code = "cd2";
    EXPECT_EQ(code.GetString(), "CD2");
    // The source has no upper-case mark, and the target must keep its own and apply it to the text
    // it takes over.
    code = DataStr("ef3");
    EXPECT_EQ(code.GetString(), "EF3");
    code.SetDbValue(std::string("gh4"));
    EXPECT_EQ(code.GetString(), "GH4");
    code.Assign(DataStr("ij5"));
    EXPECT_EQ(code.GetString(), "IJ5");

    DataStr text;
    text = "Mixed Case";
    EXPECT_EQ(text.GetString(), "Mixed Case");
}

TEST(DataStrTest, ComparesCodesWithoutRegardToCase) {
    EXPECT_TRUE(DataStr("Vuo01") == DataStr("VUO01"));
    EXPECT_TRUE(DataStr("Vuo01") == "vuo01");
    EXPECT_TRUE(DataStr("Vuo01") == std::string("VUO01"));
    EXPECT_FALSE(DataStr("Vuo01") == "Vuo02");
    // Byte order would put "Z" before "a".
    EXPECT_LT(DataStr("a").Compare(DataStr("Z")), 0);
    // Case is ignored at each position, so the last letter decides here; below, the longer code
    // comes after its own prefix.
    EXPECT_LT(DataStr("abc").Compare(DataStr("ABD")), 0);
    EXPECT_GT(DataStr("abcd").Compare(DataStr("ABC")), 0);
}

// Assignment across types goes through the stored form.
struct AssignCase {
    const char* name;
    Maker target;
    Maker source;
    DbValue stored;
};

// The target's type decides how the source's stored value is read. A number becomes text in its
// short form, 0.1 with no trailing zeros, and the integer 655362 becomes the enum with tag 10 and
// item 2.
const AssignCase kAssignCases[] = {
    {"LongToText", Make<DataStr>(), Make<DataLng>(42), std::string("42")},
    {"MoneyToText", Make<DataStr>(), Make<DataMon>(1234567.89), std::string("1234567.89")},
    {"DoubleToText", Make<DataStr>(), Make<DataDbl>(0.1), std::string("0.1")},
    {"TextToLong", Make<DataLng>(), Make<DataStr>("17"), 17LL},
    {"TextToBool", Make<DataBool>(), Make<DataStr>("1"), 1LL},
    {"TextToDate", Make<DataDate>(), Make<DataStr>("2024-03-15"),
     std::string("2024-03-15 00:00:00")},
    {"QuantityToMoney", Make<DataMon>(), Make<DataQty>(2.5), 2.5},
    {"LongToEnum", Make<DataEnum>(), Make<DataLng>(10 * 65536 + 2), 10LL * 65536 + 2},
};

void PrintTo(const AssignCase& c, std::ostream* os) {
    *os << c.name;
}

class AssignTest : public testing::TestWithParam<AssignCase> {};

TEST_P(AssignTest, CopiesThroughTheStoredForm) {
    const auto target = GetParam().target();
    target->Assign(*GetParam().source());
    EXPECT_EQ(target->GetDbValue(), GetParam().stored);
    // Assigning also marks the target as modified, which the value alone would not show.
    EXPECT_TRUE(target->IsModified());
}

INSTANTIATE_TEST_SUITE_P(AcrossTypes, AssignTest, testing::ValuesIn(kAssignCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The two marks are held apart: switching read-only off does not lift the permanent one, and once
// that is lifted too the value can be written again.
TEST(DataObjTest, AlwaysReadOnlyOutlastsSwitchingReadOnlyOff) {
    DataStr code;
    code.SetAlwaysReadOnly();
    code.SetReadOnly(false);
    EXPECT_TRUE(code.IsReadOnly());
    code.SetAlwaysReadOnly(false);
    EXPECT_FALSE(code.IsReadOnly());
}

TEST(DataLngTest, ATimeOfDayShowsItsSecondsAsHoursMinutesAndSeconds) {
    DataLng time;
    time.SetAsTimeOfDay();
    EXPECT_TRUE(time.IsAsTime());
    // 8 * 3600 + 30 * 60 + 15 is 30615, shown as 08:30:15. The last second of a day is 86399; from
    // 86400 on, or below zero, the plain number is shown.
    const std::pair<std::int32_t, const char*> shown[] = {
        {0, "00:00:00"},  {30615, "08:30:15"}, {86399, "23:59:59"},
        {86400, "86400"}, {-5, "-5"},  // no time of day: the number as it is
    };
    for (const auto& [seconds, text] : shown) {
        // Assigning a number keeps the time-of-day mark, and the stored form stays the count of
        // seconds whatever is shown.
        time = seconds;
        EXPECT_EQ(time.FormatData(), text);
        EXPECT_EQ(time.GetDbValue(), DbValue(static_cast<long long>(seconds)));
    }
    EXPECT_EQ(DataLng(30615).FormatData(), "30615");
    // A copy keeps the mark; an assignment only takes the value.
    EXPECT_TRUE(DataLng(time).IsTimeOfDay());
    DataLng plain;
    plain = time;
    EXPECT_FALSE(plain.IsTimeOfDay());
}

TEST(DataLngTest, ReadsATypedTimeOfDay) {
    const std::pair<const char*, std::int32_t> good[] = {
        {"8:30", 30600}, {"08:30:15", 30615}, {"23:59:59", 86399}, {"0:00", 0}};
    for (const auto& [text, seconds] : good) {
        // Starts at -1, so the 0 expected for "0:00" must have been written by the call.
        std::int32_t read = -1;
        EXPECT_TRUE(DataLng::ParseTimeOfDay(text, read)) << text;
        EXPECT_EQ(read, seconds) << text;
    }
    // Hours may have one digit, but minutes and seconds need two, and nothing may follow, not even
    // a blank.
    for (const char* text : {"", "8", "24:00", "8:60", "8:5", "8:30:5", "8:30:15:00", "a:30",
                             "-1:30", "123:00", "8:30 "}) {
        std::int32_t read = 7;
        EXPECT_FALSE(DataLng::ParseTimeOfDay(text, read)) << text;
        // A rejected text must leave the caller's number untouched.
        EXPECT_EQ(read, 7) << text;
    }
}

}  // namespace
