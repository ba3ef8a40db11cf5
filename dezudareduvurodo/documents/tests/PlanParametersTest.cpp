// The commercial plan's parameters entered through the host program on a fresh company: one
// row, key 1, whatever else the table holds.
#include <gtest/gtest.h>

#include <string>

#include "host/tests/ProgramCompany.h"

namespace {

using Rows = ProgramCompany::Rows;
constexpr const char* kParameters = "Calicore.DezudAreduvurodo.Documents.DezudAreduvurodoDefault";

class PlanParametersTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a company that was not set up.
    void SetUp() override { ASSERT_TRUE(m_Company.Init()); }

    // An empty key enters a new record; a key such as "Default_Id=1" opens that row for a change.
    ProgramRun Doc(const std::string& json, const std::string& key = "") const {
        return m_Company.Doc(kParameters, "2026-03-10", json, key);
    }
    Rows Query(const std::string& sql) const { return m_Company.Query(sql); }
    // Sorted by Default_Id, so the row of key 1 comes before a stray one. The flags come back as 1
    // or 0.
    static constexpr const char* kStored =
        "SELECT Default_Id, InvoiceScalare, AdminScalare, CommScalare "
        "FROM QV_SuppAgreementsDefault ORDER BY 1";

    ProgramCompany m_Company;
};

TEST_F(PlanParametersTest, AnEmptyTableSavesTheRowOfKey1AndASecondNewRecordIsRefused) {
    const ProgramRun first = Doc(R"({"header": {"QV_SuppAgreementsDefault_InvoiceScalare": true,
                                                "QV_SuppAgreementsDefault_CommScalare": true}})");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // AdminScalare was not in the input and is stored as 0; the key was not given either and is
    // filled in as 1.
    EXPECT_EQ(Query(kStored), (Rows{{1LL, 1LL, 0LL, 1LL}}));

    // No key is passed, so this asks for another new record. It must fail and leave the stored
    // flags as they were.
    const ProgramRun second = Doc(R"({"header": {"QV_SuppAgreementsDefault_AdminScalare": true}})");
    EXPECT_EQ(second.exitCode, 1) << second.out;
    EXPECT_EQ(Query(kStored), (Rows{{1LL, 1LL, 0LL, 1LL}}));

    const ProgramRun changed = Doc(R"({"header": {"QV_SuppAgreementsDefault_InvoiceScalare": false,
                           "QV_SuppAgreementsDefault_AdminScalare": true}})",
                                   "Default_Id=1");
    ASSERT_EQ(changed.exitCode, 0) << changed.err;
    // The input turns the invoice flag from 1 to 0 and the administrative one from 0 to 1;
    // CommScalare is not named and keeps its 1.
    EXPECT_EQ(Query(kStored), (Rows{{1LL, 0LL, 1LL, 1LL}}));
}

TEST_F(PlanParametersTest, OnlyTheRowOfKey1IsEverRead) {
    // A stray row no document of the plan writes: never shown, never changed.
    m_Company.Execute(
        "INSERT INTO QV_SuppAgreementsDefault (Default_Id, InvoiceScalare, AdminScalare, "
        "CommScalare) VALUES (2, 1, 1, 1)");
    const ProgramRun entered =
        Doc(R"({"header": {"QV_SuppAgreementsDefault_AdminScalare": true}})");
    ASSERT_EQ(entered.exitCode, 0) << entered.err;
    // The row of key 2 does not count as the existing record: a new row of key 1 is saved beside
    // it, and the stray keeps its flags.
    EXPECT_EQ(Query(kStored), (Rows{{1LL, 0LL, 1LL, 0LL}, {2LL, 1LL, 1LL, 1LL}}));

    // Asked for the stray row, the document reads its own, which is not the row named: none.
    const ProgramRun stray =
        m_Company.Calicore({"show", kParameters, "--db", m_Company.Db(), "--key", "Default_Id=2"});
    EXPECT_EQ(stray.exitCode, 1) << stray.out;
    EXPECT_NE(stray.err.find("no record of"), std::string::npos) << stray.err;
    const ProgramRun shown =
        m_Company.Calicore({"show", kParameters, "--db", m_Company.Db(), "--key", "Default_Id=1"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    // The invoice flag tells the rows apart: false in the row of key 1, true in the stray.
    EXPECT_NE(shown.out.find("\"Default_Id\": 1,"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("\"QV_SuppAgreementsDefault_InvoiceScalare\": false"),
              std::string::npos);
}

}  // namespace
