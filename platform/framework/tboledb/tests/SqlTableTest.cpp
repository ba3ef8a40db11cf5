/*
 * Runs SqlTable against a database of its own: the fixture makes a TS_Sample table from the
 * TSample record, Insert fills it and Codes or a table bound to a record reads it back. A table
 * reads and writes through the record it was given, so the tests set fields before Update and look
 * at the same fields after Query, after a move or inside a ForEachRow callback. Statements run
 * straight on the company's connection stand for another writer or show what is stored. A filter's
 * parameter is declared first, then given its value, then the query runs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "TSample.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlTable.h"
#include "tboledb/SqlText.h"
#include "testing/TestCompany.h"

namespace {

// GoogleTest builds a new fixture object for each test, and with it a new company, so the row
// counts below start from what the test itself inserts.
class SqlTableTest : public ::testing::Test {
protected:
    void SetUp() override { company.CreateTables({RUNTIME_CLASS(TSample)}); }

    // Uses a record and a table of its own, so a test can call it in the middle of a walk without
    // touching the walk's record. The default kind is the one a new TSample starts with.
    void Insert(const std::string& code, const std::string& description, bool active = false,
                const DataDate& date = DataDate(), DWORD kind = DataEnum::MakeValue(7000, 1)) {
        TSample rec;
        SqlTable table(&rec);
        table.Open();
        table.AddNew();
        rec.Code = code;
        rec.Description = description;
        rec.Active = active;
        rec.DocDate = date;
        rec.Kind = kind;
        table.Update();
    }

    // Codes of the rows matching `condition` (with its parameter values), in code order.
    std::vector<std::string> Codes(const std::string& condition = "",
                                   std::vector<DataStr> params = {}) {
        TSample rec;
        SqlTable table(&rec);
        table.Open();
        table.SelectAll();
        if (!condition.empty()) table.SetFilter(condition);
        // Parameters are named P1, P2 and so on, in the order of the question marks in the
        // condition. All are declared before a value is set, because a value for an undeclared
        // name throws.
        for (size_t i = 0; i < params.size(); ++i)
            table.AddParam("P" + std::to_string(i + 1), params[i]);
        for (size_t i = 0; i < params.size(); ++i)
            table.SetParamValue("P" + std::to_string(i + 1), params[i]);
        table.AddSortColumn(rec.Code);
        table.Query();
        std::vector<std::string> codes;
        // Query already stands on the first row, so the loop reads before it moves. An empty
        // result is at EOF at once and gives an empty vector.
        for (; !table.IsEOF(); table.MoveNext()) codes.push_back(rec.Code.GetString());
        return codes;
    }

    TestCompany company;
};

TEST_F(SqlTableTest, EveryTypeRoundTripsThroughItsStoredForm) {
    TSample written;
    // Lower case on purpose: the field is set to upper case in TSample's constructor, so the row
    // must come back as AB-1.
    written.Code = "ab-1";
    written.Description = "Crate 24 x 0.33";
    written.Active = true;
    written.Amount = 12.345;
    written.Qty = 2.05;
    written.DocDate = DataDate(29, 2, 2024);
    written.PostedAt = DataDate(1, 3, 2024, 17, 5, 9);
    written.Kind = DataEnum::MakeValue(52, 3);  // a value of another enumeration
    // -70000 does not fit 16 bits and 40000 fits them only unsigned, so a number cut to a signed
    // short on the way would show up.
    written.Counter = -70000;
    written.Line = 40000;
    written.l_Note = "never stored";
    SqlTable writer(&written);
    writer.Open();
    // The fields were filled before this call, hence the false; Insert calls AddNew without it and
    // fills them afterwards.
    writer.AddNew(false);
    writer.Update();

    TSample read;
    SqlTable reader(&read);
    // Neither Open nor SelectAll comes first here, and the comparison below still expects the
    // whole record to be filled.
    reader.Query();
    ASSERT_FALSE(reader.IsEOF());
    EXPECT_EQ(read.Code.GetString(), "AB-1");
    read.l_Note = written.l_Note;  // local, compared apart below
    EXPECT_TRUE(read.IsEqual(written));
    EXPECT_EQ(read.Kind.GetTagValue(), 52);
    EXPECT_EQ(read.PostedAt.Hour(), 17);

    // A walk sets each field straight from its column: the same values.
    TSample walked;
    SqlTable walk(&walked);
    walk.ForEachRow([&] {
        walked.l_Note = written.l_Note;
        EXPECT_TRUE(walked.IsEqual(written));
        EXPECT_EQ(walked.Code.GetString(), "AB-1");
        EXPECT_EQ(walked.PostedAt.Hour(), 17);
        return true;
    });
}

TEST_F(SqlTableTest, ANumberThatIsNotFiniteOrAWholeNumberBeyond32BitsIsNeverStoredOrCut) {
    for (const double bad :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        TSample rec;
        SqlTable table(&rec);
        table.Open();
        table.AddNew();
        rec.Code = "X";
        rec.Amount = 1.0;
        rec.Qty = bad;
        // A try block instead of EXPECT_THROW, because the message is checked too: it must name
        // the table and column that refused the number.
        try {
            table.Update();
            ADD_FAILURE() << bad << " was stored";
        } catch (const SqlException& e) {
            EXPECT_NE(e.m_strError.find("TS_Sample.Qty"), std::string::npos) << e.m_strError;
        }
        // The refused updates left the table empty, so this statement has no row to change; the
        // exception has to come from binding the value.
        EXPECT_THROW(company.GetConnection().Execute("UPDATE TS_Sample SET Amount = ?", {bad}),
                     SqlException)
            << "refused at the binding too";
    }
    EXPECT_EQ(Codes(), std::vector<std::string>{});

    Insert("C1", "");
    // Plain SQL gets round the 32-bit field of the record. Taking 2 x 4294967296 from 9999999999
    // leaves 1410065407, the number a silent cut would give.
    company.GetConnection().Execute("UPDATE TS_Sample SET Counter = 9999999999");
    TSample read;
    SqlTable reader(&read);
    EXPECT_THROW(reader.Query(), std::out_of_range) << "not cut to 1410065407";
    EXPECT_THROW(reader.ForEachRow([] { return true; }), std::out_of_range) << "nor in a walk";
}

TEST_F(SqlTableTest, EmptyDateIsOneSortableLiteral) {
    Insert("A", "");
    const auto rows = company.GetConnection().Query("SELECT DocDate FROM TS_Sample");
    EXPECT_EQ(std::get<std::string>(rows.at(0).at(0)), DataDate::EmptyStored);
    // B is dated exactly at the bound below, so the strict comparison leaves it out. A matches
    // only if the empty literal sorts before the first moment of 1900.
    Insert("B", "", false, DataDate(1, 1, 1900));
    EXPECT_EQ(Codes("DocDate < ?", {DataStr("1900-01-01 00:00:00")}),
              std::vector<std::string>{"A"});
}

TEST_F(SqlTableTest, StoredFormsCompareAsTheHostDatabaseDoes) {
    Insert("A", "Crate", true, DataDate(10, 5, 2025));
    Insert("B", "crate lid", false, DataDate(11, 5, 2025), DataEnum::MakeValue(7001, 2));
    Insert("c", "Keg", true, DataDate(12, 5, 2025));
    struct Case {
        const char* condition;
        std::vector<DataStr> params;
        std::vector<std::string> codes;
    };
    // Rows A, B and C are dated 10, 11 and 12 May 2025. The bound 2025-05-11 23:59:59 still takes
    // B, whose date counts as midnight. Parameters are bound as text throughout, even the
    // enumeration value, which is passed as its decimal digits.
    const Case cases[] = {
        {"Active = '1'", {}, {"A", "C"}},                                // flag against '1'
        {"Active = 0", {}, {"B"}},                                       // flag against 0
        {"Code = ?", {DataStr("c")}, {"C"}},                             // code typed in lower case
        {"Description = ?", {DataStr("CRATE")}, {"A"}},                  // text ignores case
        {"Description LIKE ?", {DataStr("crate%")}, {"A", "B"}},         // typed LIKE text
        {"DocDate <= ?", {DataStr("2025-05-11 00:00:00")}, {"A", "B"}},  // plain date bound
        {"DocDate < ?", {DataStr("2025-05-11 23:59:59")}, {"A", "B"}},   // date against date-time
        {"Kind = ?", {DataStr(std::to_string(DataEnum::MakeValue(7001, 2)))}, {"B"}},  // other tag
    };
    for (const Case& c : cases) EXPECT_EQ(Codes(c.condition, c.params), c.codes) << c.condition;
}

TEST_F(SqlTableTest, SetParamLikeBindsTypedTextAsAPrefixPattern) {
    Insert("CRATE1", "");
    Insert("CRATE2", "");
    Insert("KEG", "");
    TSample rec;
    SqlTable table(&rec);
    table.SelectAll();
    table.AddFilterLike(rec.Code);
    table.AddParam("P1", rec.Code);
    // "cra" finds CRATE1 and CRATE2 in spite of its case, "%2" keeps the typed wildcard and finds
    // CRATE2, empty text matches all three rows, and no code starts with X.
    for (auto [typed, expected] :
         std::vector<std::pair<std::string, int>>{{"cra", 2}, {"%2", 1}, {"", 3}, {"X", 0}}) {
        // Only the value changes from round to round; the filter and its parameter stay in place
        // and the same table is queried again.
        table.SetParamLike("P1", DataStr(typed));
        table.Query();
        EXPECT_EQ(table.GetRowCount(), expected) << typed;
    }
}

// A key filter is its column, its parameter and (at once or before each query) its value.
TEST_F(SqlTableTest, AKeyFilterBindsItsColumnAndItsParameterTogether) {
    Insert("CRATE", "Crate", true);
    Insert("KEG", "Keg", true);
    Insert("PALLET", "Pallet", false);
    TSample rec;
    SqlTable table(&rec);
    table.SelectAll();
    table.AddFilterKey(rec.Active, "P1", DataBool(true));
    table.AddFilterParam(rec.Code, "P2", "<>");
    table.AddSortColumn(rec.Code);
    // PALLET is not active, so P1 drops it in both rounds. P2 then excludes one of the two active
    // rows and the other must remain.
    for (auto [excluded, expected] :
         std::vector<std::pair<std::string, std::string>>{{"CRATE", "KEG"}, {"KEG", "CRATE"}}) {
        table.SetParamValue("P2", DataStr(excluded));
        table.Query();
        ASSERT_EQ(table.GetRowCount(), 1) << excluded;
        EXPECT_EQ(rec.Code.GetString(), expected);
    }
}

// An alternative widens a filter of AND-ed conditions: each branch keeps its own conditions,
// and the parameters bind in the order their filters were added, across the branches.
TEST_F(SqlTableTest, AnOrBranchTakesTheRowsOfEitherAlternative) {
    Insert("CRATE", "Crate", true);
    Insert("KEG", "Keg", false);
    Insert("PALLET", "Pallet", false);
    Insert("BOTTLE", "Bottle", true);
    TSample rec;
    SqlTable table(&rec);
    table.SelectAll();
    table.AddFilterParam(rec.Active, "Active");
    table.AddFilterParam(rec.Code, "From", ">=");
    // Filters added from here on belong to the second alternative: (Active = ? AND Code >= ?) OR
    // (Code = ? AND Active = ?).
    table.AddOrBranch();
    table.AddFilterParam(rec.Code, "Other");
    table.AddFilterParam(rec.Active, "OtherActive");
    table.AddSortColumn(rec.Code);
    // Values are addressed by name, so they may be set in another order than the filters: here
    // Other comes last, inside the lambda.
    table.SetParamValue("Active", DataBool(true));
    table.SetParamValue("From", DataStr("C"));
    table.SetParamValue("OtherActive", DataBool(false));
    const auto codes = [&](const char* other) {
        table.SetParamValue("Other", DataStr(other));
        table.Query();
        std::vector<std::string> found;
        for (; !table.IsEOF(); table.MoveNext()) found.push_back(rec.Code.GetString());
        return found;
    };
    // CRATE is active and not below "C". KEG is inactive and comes in through the second branch.
    // BOTTLE is active but sorts before "C", and PALLET matches neither code nor flag.
    EXPECT_EQ(codes("KEG"), (std::vector<std::string>{"CRATE", "KEG"}));
    // A value that looks like SQL is only a value.
    EXPECT_EQ(codes("x' OR 1=1 --"), (std::vector<std::string>{"CRATE"}));
    // BOTTLE matches the second branch's code but is active, while that branch asks for inactive
    // rows; the first branch refuses it for sorting before "C".
    EXPECT_EQ(codes("BOTTLE"), (std::vector<std::string>{"CRATE"})) << "the branch's own AND holds";

    // A branch without conditions would take every row.
    SqlTable empty(&rec);
    EXPECT_THROW(empty.AddOrBranch(), SqlException);
    // One condition is enough to open a branch, but the new branch needs a condition of its own
    // before a Query or a further AddOrBranch.
    empty.AddFilterKey(rec.Active, "P1", DataBool(true));
    empty.AddOrBranch();
    EXPECT_THROW(empty.Query(), SqlException);
    EXPECT_THROW(empty.AddOrBranch(), SqlException);
}

TEST_F(SqlTableTest, WalkSkipsRowsDeletedMeanwhileAndIgnoresRowsInserted) {
    for (const char* code : {"A", "B", "C", "D"}) Insert(code, "");
    TSample rec;
    SqlTable walk(&rec);
    walk.AddSortColumn(rec.Code);
    // Query settles which rows are walked and in what order, while a row's contents must be
    // current when the walk reaches it. That is why C can vanish and B can show its new
    // description.
    walk.Query();
    std::vector<std::string> seen;
    for (; !walk.IsEOF(); walk.MoveNext()) {
        seen.push_back(rec.Code.GetString());
        if (rec.Code == "A") {
            company.GetConnection().Execute("DELETE FROM TS_Sample WHERE Code = 'C'");
            company.GetConnection().Execute(
                "UPDATE TS_Sample SET Description = 'changed' WHERE Code = 'B'");
            // AA sorts between A and B, just where the walk goes next, and must still not be seen.
            Insert("AA", "");
        }
        if (rec.Code == "B") {
            EXPECT_EQ(rec.Description.GetString(), "changed");
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "D"}));
}

TEST_F(SqlTableTest, ARowByRowWalkLoadsEachRowAsItIsReadAndStopsWhenAsked) {
    for (const char* code : {"A", "B", "C", "D"}) Insert(code, std::string("of ") + code);
    TSample rec;
    SqlTable walk(&rec);
    walk.AddSortColumn(rec.Code, true);
    std::vector<std::string> seen;
    walk.ForEachRow([&] {
        seen.push_back(rec.Code.GetString() + " " + rec.Description.GetString());
        EXPECT_NE(rec.GetRowId(), 0);
        // Returning false ends the walk after the current row. In descending order that is after
        // B, so A is not read.
        return !(rec.Code == "B");
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"D of D", "C of C", "B of B"}));
    // A walk stopped early reports EOF as well, so a MoveNext loop would find nothing to go on
    // with, though Edit and Delete can still act on the row it stopped on.
    EXPECT_TRUE(walk.IsEOF());

    // The walk's statement is in use until the walk ends: running it again from inside is an
    // error, and afterwards it runs as before.
    EXPECT_THROW(walk.ForEachRow([&] {
        walk.Query();
        return true;
    }),
                 SqlException);
    walk.Query();
    EXPECT_EQ(walk.GetRowCount(), 4);
}

// A walk run to its end, over rows or over none after a query, leaves no row for an Edit or a
// Delete to act on; one stopped early stays on the row it stopped on.
TEST_F(SqlTableTest, AWalkRunToItsEndLeavesNoCurrentRow) {
    for (const char* code : {"A", "B"}) Insert(code, "");
    TSample rec;
    SqlTable walk(&rec);
    walk.AddSortColumn(rec.Code);
    walk.AddFilterParam(rec.Code, "Code");
    walk.Open();
    walk.SetParamValue("Code", DataStr("A"));
    walk.Query();
    // A row id other than zero shows that the query left a current row. The walk over no rows that
    // follows has to drop it, or Delete would hit A.
    ASSERT_NE(rec.GetRowId(), 0);
    walk.SetParamValue("Code", DataStr("none"));
    walk.ForEachRow([] { return true; });
    EXPECT_THROW(walk.Delete(), SqlException);
    walk.SetParamValue("Code", DataStr("B"));
    walk.ForEachRow([] { return true; });
    EXPECT_THROW(walk.Edit(), SqlException);
    EXPECT_THROW(walk.Delete(), SqlException);
    // Both rows are still there, so the refused calls removed nothing.
    EXPECT_EQ(company.GetConnection().Query("SELECT COUNT(*) FROM TS_Sample"),
              (std::vector<std::vector<DbValue>>{{2LL}}));

    // Code is still bound to B, so the walk stops on B at its first row; Delete removes that one
    // and A is left.
    walk.ForEachRow([] { return false; });
    walk.Delete();
    EXPECT_EQ(company.GetConnection().Query("SELECT Code FROM TS_Sample"),
              (std::vector<std::vector<DbValue>>{{"A"}}));
}

TEST_F(SqlTableTest, EditAndDeleteAddressTheRowTheWalkIsOn) {
    for (const char* code : {"A", "B", "C"}) Insert(code, "");
    TSample rec;
    SqlTable walk(&rec);
    walk.AddSortColumn(rec.Code, true);
    walk.Query();
    for (; !walk.IsEOF(); walk.MoveNext()) {
        if (rec.Code == "B") {
            // The loop goes on with MoveNext from a row that no longer exists, so the walk must
            // keep its place: C, then B deleted, then A.
            walk.Delete();
            continue;
        }
        walk.Edit();
        rec.Description = "seen " + rec.Code.GetString();
        walk.Update();
    }
    EXPECT_EQ(Codes(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Codes("Description = ?", {DataStr("seen C")}), std::vector<std::string>{"C"});
}

TEST_F(SqlTableTest, AnEditWritesOnlyTheColumnsChangedAndTheWalkKeepsWhatItWrote) {
    for (const char* code : {"A", "B", "C"}) Insert(code, "d");
    // Any write of a description is refused: an edit that leaves it alone must not write it.
    company.GetConnection().Execute(
        "CREATE TRIGGER no_description BEFORE UPDATE OF Description ON TS_Sample BEGIN SELECT "
        "RAISE(ABORT, 'description'); END");
    TSample rec;
    SqlTable walk(&rec);
    walk.AddSortColumn(rec.Code);
    walk.Query();
    for (; !walk.IsEOF(); walk.MoveNext()) {
        if (rec.Code == "A") {
            walk.Edit();
            // Only Amount differs from what Edit started with, so only Amount may be written.
            // SQLite fires an UPDATE OF trigger for a column named in SET even when its value
            // stays the same, so writing the whole record would be refused.
            rec.Amount = 5;
            walk.Update();
            // Another writer's change after the walk's own write is still seen.
            company.GetConnection().Execute("UPDATE TS_Sample SET Qty = 7 WHERE Code = 'C'");
        }
        if (rec.Code == "B") {
            walk.Edit();
            rec.Counter = 9;
            walk.Update();
        }
        if (rec.Code == "C") {
            EXPECT_DOUBLE_EQ(rec.Qty.GetValue(), 7);
        }
    }
    // Back on A, the record must show the 5 written through this walk and not the 0 the row held
    // when it was first loaded.
    walk.MoveFirst();
    EXPECT_DOUBLE_EQ(rec.Amount.GetValue(), 5) << "the row as written";
    walk.Edit();
    rec.Description = "changed";
    EXPECT_THROW(walk.Update(), SqlException);
    // The refused update leaves A's description at "d", and each row carries just its own change:
    // Amount 5 on A, Counter 9 on B, Qty 7 on C.
    EXPECT_EQ(
        company.GetConnection().Query(
            "SELECT Code, Description, Amount, Qty, Counter FROM TS_Sample ORDER BY Code"),
        (std::vector<std::vector<DbValue>>{{std::string("A"), std::string("d"), 5.0, 0.0, 0LL},
                                           {std::string("B"), std::string("d"), 0.0, 0.0, 9LL},
                                           {std::string("C"), std::string("d"), 0.0, 7.0, 0LL}}));
}

TEST(SqlTextTest, ANameIsQuotedAsOneIdentifierWhateverItHolds) {
    EXPECT_EQ(QuoteSqlName("Item"), "\"Item\"");
    // Each quote inside the name is doubled and one is put on either side, so the two inner quotes
    // become four and the result holds six.
    EXPECT_EQ(QuoteSqlName("a\"b\""), "\"a\"\"b\"\"\"");
    EXPECT_EQ(QuoteSqlName(""), "\"\"");
}

TEST_F(SqlTableTest, LocalColumnsAreNeverStored) {
    TSample rec;
    rec.Code = "A";
    rec.l_Note = "memo";
    SqlTable table(&rec);
    table.AddNew(false);
    table.Update();
    // Nothing changes between Edit and Update here: an edit with no column to write has to pass
    // without an exception.
    table.Edit();
    table.Update();
    const auto columns =
        company.GetConnection().Query("SELECT name FROM pragma_table_info('TS_Sample')");
    for (const auto& c : columns) EXPECT_NE(std::get<std::string>(c[0]), "l_Note");
    // Ten is the number of BindDataObj calls in TSample::BindRecord, so a column added there
    // changes this count too.
    EXPECT_EQ(columns.size(), 10u);
}

TEST_F(SqlTableTest, GroupingAndFunctionsReadIntoDataObjects) {
    Insert("A", "x");
    Insert("B", "x");
    Insert("C", "y");
    company.GetConnection().Execute("UPDATE TS_Sample SET Qty = 1.5");
    TSample rec;
    DataQty total;
    SqlTable table(&rec);
    table.Select(rec.Description);
    // The sum is read into a variable outside the record. The table writes to it again on each
    // move, so it has to live as long as the table is read.
    table.SelectSqlFun(cwsprintf("SUM(%s)", table.GetColumnName(rec.Qty).c_str()), total);
    table.AddGroupByColumn(rec.Description);
    table.AddSortColumn(rec.Description);
    table.Query();
    ASSERT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(rec.Description.GetString(), "x");
    // Two rows of 1.5 share the description "x", which makes 3.0; "y" has a single row and gives
    // 1.5 after the move.
    EXPECT_DOUBLE_EQ(total.GetValue(), 3.0);
    table.MoveNext();
    EXPECT_DOUBLE_EQ(total.GetValue(), 1.5);
}

TEST_F(SqlTableTest, JoinReadsBothRecords) {
    Insert("A", "first");
    Insert("B", "second");
    TSample left, right;
    SqlTable table(&left);
    table.AddJoin(&right);
    table.SelectAll();
    // Both records read the same table, so X stands for the first and Y for the joined one. No
    // join condition is given: two rows by two make four pairs, and the filter keeps one.
    table.SetFilter("X.Code = 'A' AND Y.Code = 'B'");
    table.Query();
    ASSERT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(left.Description.GetString(), "first");
    EXPECT_EQ(right.Description.GetString(), "second");
}

TEST_F(SqlTableTest, ErrorsAreSqlExceptions) {
    TSample rec;
    SqlTable table(&rec);
    // A wrong column name goes unnoticed when the filter is set; the exception comes when the
    // statement is run.
    table.SetFilter("NoSuchColumn = 1");
    EXPECT_THROW(table.Query(), SqlException);
    EXPECT_THROW(table.Edit(), SqlException);  // no current row
    SqlTable unknownParam(&rec);
    EXPECT_THROW(unknownParam.SetParamValue("P9", rec.Code), SqlException);
}

}  // namespace

namespace {

TEST_F(SqlTableTest, ARowLimitAndABackwardWalkSkipRowsDeletedMeanwhile) {
    for (const char* code : {"A", "B", "C", "D"}) Insert(code, code);
    TSample rec;
    SqlTable top(&rec);
    top.Open();
    top.SelectAll();
    top.AddSortColumn(rec.Code, true);
    // The limit applies after sorting, so one row in descending order is the highest code.
    top.SetMaxRows(1);
    top.Query();
    EXPECT_EQ(top.GetRowCount(), 1);
    EXPECT_EQ(rec.Code.GetString(), "D");

    TSample walked;
    SqlTable table(&walked);
    table.Open();
    table.SelectAll();
    table.AddSortColumn(walked.Code);
    table.Query();
    table.MoveLast();
    EXPECT_EQ(walked.Code.GetString(), "D");
    table.MovePrev();
    EXPECT_EQ(walked.Code.GetString(), "C");
    Codes();  // another reader meanwhile
    {
        // A separate record and table do the deleting, so the backward walk keeps both its record
        // and its place on C.
        TSample gone;
        SqlTable del(&gone);
        del.Open();
        del.SelectAll();
        del.SetFilter("Code = 'B'");
        del.Query();
        del.Delete();
    }
    // B is gone by now, so one step back from C has to reach A.
    table.MovePrev();
    EXPECT_EQ(walked.Code.GetString(), "A");
    EXPECT_FALSE(table.IsBOF());
    // A step back from the first row sets BOF, and one step forward returns to that same row
    // instead of skipping to the next.
    table.MovePrev();
    EXPECT_TRUE(table.IsBOF());
    table.MoveNext();
    EXPECT_EQ(walked.Code.GetString(), "A");
}

}  // namespace
