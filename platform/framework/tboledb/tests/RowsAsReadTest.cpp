#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TSample.h"
#include "tboledb/RowsAsRead.h"
#include "tboledb/RowsDigest.h"
#include "tboledb/SqlConnection.h"
#include "testing/TestCompany.h"

namespace {

struct Case {
    const char* name;
    const char* otherWrites;  // committed by another connection after the read
    const char* group;
    bool storedAsRead;
};

// Samples grouped by description, active ones only, as a batch reads them to write back later.
class RowsAsReadTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        company.CreateTables({RUNTIME_CLASS(TSample)});
        company.GetConnection().ExecuteScript(
            "INSERT INTO TS_Sample (Code, Description, Active, Line, Amount) VALUES "
            "('A1', 'x', 1, 1, 2.5), ('A2', 'x', 1, 2, 0), ('A3', 'x', 0, 3, 0), "
            "('B1', 'y', 1, 1, 0)");
    }
    TestCompany company;
};

TEST_P(RowsAsReadTest, AGroupIsStoredAsReadUntilAnotherWriterTouchesItsRows) {
    const Case& c = GetParam();
    RowsAsRead read;
    read.Read(company.GetConnection(), "TS_Sample", {{"Active", 1LL}}, "Description");
    SqlConnection other;
    other.Open(company.GetDatabasePath().string(), false);
    if (*c.otherWrites) other.ExecuteScript(c.otherWrites);
    other.Close();
    EXPECT_EQ(read.IsStoredAsRead(company.GetConnection(), std::string(c.group)), c.storedAsRead);
}

// Groups the batch lists itself, of the rows a condition selects: a row outside the condition
// may change; a group not listed was not read, so any row of it is news.
TEST_F(RowsAsReadTest, ListedGroupsOfAConditionAreStoredAsReadUntilOneOfTheirRowsChanges) {
    SqlConnection& connection = company.GetConnection();
    RowsAsRead read;
    read.Read(connection, "TS_Sample", {{"Active", 1LL}}, "Description", {std::string("x")},
              {"Line = ?", {1LL}});
    EXPECT_TRUE(read.IsStoredAsRead(connection, std::string("x")));
    EXPECT_FALSE(read.IsStoredAsRead(connection, std::string("y")));
    connection.ExecuteScript("UPDATE TS_Sample SET Amount = 9 WHERE Code = 'A2'");
    EXPECT_TRUE(read.IsStoredAsRead(connection, std::string("x")));
    connection.ExecuteScript("UPDATE TS_Sample SET Amount = 9 WHERE Code = 'A1'");
    EXPECT_FALSE(read.IsStoredAsRead(connection, std::string("x")));
}

// A batch asks of all the groups it is about to write back at once: each group answers for
// itself, whichever lot of values it falls in.
TEST_F(RowsAsReadTest, GroupsAskedTogetherEachAnswerForTheirOwnRows) {
    SqlConnection& connection = company.GetConnection();
    connection.ExecuteScript(
        "INSERT INTO TS_Sample (Code, Description, Active) VALUES ('C1', 'w', 1), ('D1', 'v', 1); "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1199) "
        "INSERT INTO TS_Sample (Code, Description, Active, Line) "
        "SELECT 'G' || i, 'g' || i, 1, i FROM n");
    std::vector<DbValue> groups = {std::string("x"), std::string("y"), std::string("W"),
                                   std::string("v"), std::string("z"), std::string("u")};
    for (int i = 0; i < 1200; ++i) groups.push_back("g" + std::to_string(i));
    RowsAsRead read;
    read.Read(connection, "TS_Sample", {{"Active", 1LL}}, "Description", groups);
    ASSERT_EQ(RowsAsRead::FirstChanged(connection, {read}, groups), std::nullopt);

    SqlConnection other;
    other.Open(company.GetDatabasePath().string(), false);
    other.ExecuteScript(
        "UPDATE TS_Sample SET Amount = 2.6 WHERE Code = 'A1'; "
        "DELETE FROM TS_Sample WHERE Code = 'B1'; "
        "INSERT INTO TS_Sample (Code, Description, Active) VALUES ('C2', 'W', 1), ('E1', 'u', 1); "
        "UPDATE TS_Sample SET Line = 0 WHERE Code = 'G1100'");
    other.Close();
    std::vector<bool> expected = {false, false, false, true, true, false};
    for (int i = 0; i < 1200; ++i) expected.push_back(i != 1100);
    EXPECT_EQ(read.AreStoredAsRead(connection, groups), expected);
    // The first changed group of those asked, in their order.
    EXPECT_EQ(RowsAsRead::FirstChanged(
                  connection, {read},
                  {std::string("g7"), std::string("v"), std::string("g1100"), std::string("Y")}),
              std::optional<size_t>(2));
    EXPECT_EQ(RowsAsRead::FirstChanged(connection, {read}, {std::string("v"), std::string("g7")}),
              std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, RowsAsReadTest,
    ::testing::Values(
        Case{"Untouched", "", "x", true}, Case{"AskedInAnotherCase", "", "X", true},
        Case{"NeverHeldRowsAndStillNone", "", "z", true},
        Case{"ColumnChanged", "UPDATE TS_Sample SET Amount = 2.6 WHERE Code = 'A1'", "x", false},
        Case{"RowAddedInAnotherCase",
             "INSERT INTO TS_Sample (Code, Description, Active) VALUES ('A4', 'X', 1)", "x", false},
        Case{"RowDeleted", "DELETE FROM TS_Sample WHERE Code = 'A2'", "x", false},
        Case{"RowsSwappedBetweenTwoLines",
             "UPDATE TS_Sample SET Line = 3 - Line WHERE Code IN ('A1', 'A2')", "x", false},
        Case{"FirstRowOfAGroupNeverRead",
             "INSERT INTO TS_Sample (Code, Description, Active) VALUES ('C1', 'z', 1)", "z", false},
        Case{"AnotherGroupChanged", "UPDATE TS_Sample SET Line = 9 WHERE Code = 'B1'", "x", true},
        Case{"RowOutsideTheFilterChanged", "UPDATE TS_Sample SET Line = 9 WHERE Code = 'A3'", "x",
             true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Rows a batch read itself, kept by their values: the same rows in another order give the same
// digest; a value changed, a row added or taken away, or a text where a number was, another.
TEST(RowsDigestTest, RowsKeptByTheirValuesCompareAsTheyWereRead) {
    const std::vector<std::vector<DbValue>> rows = {{1LL, std::string("BIRRA66"), 24.0},
                                                    {2LL, std::string("VINO"), 6.0}};
    const auto digest = [](const std::vector<std::vector<DbValue>>& of) {
        RowsDigest d;
        for (const auto& row : of) d.AddRow(row);
        return d;
    };
    EXPECT_TRUE(digest(rows) == digest({rows[1], rows[0]}));
    const std::vector<std::vector<std::vector<DbValue>>> others = {
        {{1LL, std::string("BIRRA66"), 36.0}, rows[1]},
        {rows[0]},
        {rows[0], rows[1], rows[1]},
        {{std::string("1"), std::string("BIRRA66"), 24.0}, rows[1]},
        {}};
    for (const auto& other : others) EXPECT_FALSE(digest(rows) == digest(other));
}

}  // namespace
