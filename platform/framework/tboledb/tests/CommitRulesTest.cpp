#include <gtest/gtest.h>

#include <string>

#include "TSample.h"
#include "tbgeneric/CTBNamespace.h"
#include "tboledb/RecordReference.h"
#include "tboledb/SqlException.h"
#include "testing/TestCompany.h"

namespace {

// Samples naming another sample in their description, checked as each transaction commits.
class CommitRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        company.CreateTables({RUNTIME_CLASS(TSample)});
        SqlCatalog& catalog = db().GetCatalog();
        ASSERT_TRUE(
            catalog.Register("", CTBNamespace(), RUNTIME_CLASS(TSample), SqlCatalog::TABLE));
        catalog.DeclareKind({"sample", "TS_Sample", {"Code"}});
        catalog.DeclareReference({"sample", "TS_Sample", {"Description"}, "samples"});
        Commit("INSERT INTO TS_Sample (Code, Description) VALUES ('A', ''), ('B', 'A')");
    }
    SqlConnection& db() { return company.GetConnection(); }
    // Runs `sql` in a transaction of its own; the commit's refusal, or "".
    std::string Commit(const std::string& sql) {
        EXPECT_TRUE(db().BeginTransaction());
        db().ExecuteScript(sql);
        try {
            db().Commit();
        } catch (const SqlException& e) {
            return e.m_strError;
        }
        return "";
    }

    TestCompany company;
};

TEST_F(CommitRulesTest, AnUpdateIsCheckedWhenItChangesWhatTheRowNames) {
    EXPECT_EQ(Commit("UPDATE TS_Sample SET Description = 'B' WHERE Code = 'A'"), "");
    const std::string refused = Commit("UPDATE TS_Sample SET Description = 'Z' WHERE Code = 'A'");
    EXPECT_NE(refused.find("sample Z, named by samples, does not exist"), std::string::npos)
        << refused;
    EXPECT_EQ(db().Query("SELECT Description FROM TS_Sample WHERE Code = 'A'")[0][0],
              DbValue(std::string("B")));
}

// A row whose codes stay as they were names what it named when it was written: numbering a
// year of lines rereads none of them. (Deleting a record still named is refused by the
// deletion's own reading of every use; here a bare statement deletes it.)
TEST_F(CommitRulesTest, AnUpdateLeavingTheNamedCodesAsTheyWereIsNotChecked) {
    EXPECT_EQ(Commit("DELETE FROM TS_Sample WHERE Code = 'A'"), "");
    EXPECT_EQ(Commit("UPDATE TS_Sample SET Counter = 7 WHERE Code = 'B'"), "");
    EXPECT_EQ(Commit("UPDATE TS_Sample SET Description = 'A', Counter = 8 WHERE Code = 'B'"), "");
    EXPECT_NE(Commit("UPDATE TS_Sample SET Description = 'a' WHERE Code = 'B'"), "");
    EXPECT_NE(Commit("INSERT INTO TS_Sample (Code, Description) VALUES ('C', 'A')"), "");
}

// A sample is an active one while its flag is set: clearing the flag takes the active sample
// away as deleting it would, refused while a row names it, whichever statement clears it.
TEST_F(CommitRulesTest, AFlagClearedUnderTheRowsNamingItsRecordIsRefusedAsADeletion) {
    EXPECT_EQ(Commit("UPDATE TS_Sample SET Active = 1 WHERE Code = 'A';"
                     "INSERT INTO TS_Sample (Code, Active) VALUES ('C', 1)"),
              "");
    SqlCatalog& catalog = db().GetCatalog();
    catalog.DeclareKind({"active sample", "TS_Sample", {"Code"}, "Active", 1LL});
    catalog.DeclareReference({"active sample", "TS_Sample", {"Description"}, "samples"});
    EXPECT_EQ(Commit("UPDATE TS_Sample SET Active = 0 WHERE Code = 'A'"),
              "active sample A is in use and cannot be deleted: 1 sample names it");
    EXPECT_EQ(db().Query("SELECT Active FROM TS_Sample WHERE Code = 'A'")[0][0], DbValue(1LL));
    // Named by nothing, the flag goes.
    EXPECT_EQ(Commit("UPDATE TS_Sample SET Active = 0 WHERE Code = 'C'"), "");
    // A row naming a sample whose flag is clear names no active sample.
    const std::string refused = Commit("UPDATE TS_Sample SET Description = 'C' WHERE Code = 'B'");
    EXPECT_NE(refused.find("active sample C, named by samples, does not exist: no row of "
                           "\"TS_Sample\" with Active 1 holds it"),
              std::string::npos)
        << refused;
}

}  // namespace
