// The commercial plan's parameters entered through the host program on a fresh company: one
// row, key 1, whatever else the table holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "host/tests/ProgramRun.h"
#include "host/tests/TempFolder.h"
#include "tboledb/SqlConnection.h"

namespace {

using Rows = std::vector<std::vector<DbValue>>;
constexpr const char* kParameters = "Calicore.DezudAreduvurodo.Documents.DezudAreduvurodoDefault";

class PlanParametersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Calicore({"init", "--db", Db()}).exitCode, 0); }

    ProgramRun Calicore(std::vector<std::string> args) const {
        const char* lib = std::getenv("CALICORE_LIB_DIR");
        const std::filesystem::path program =
            std::filesystem::path(lib ? lib : "lib") / ".." / "bin" / "calicore";
        return ProgramRun::Of(program, args, m_Folder.Path());
    }
    ProgramRun Doc(const std::string& json, std::vector<std::string> more = {}) const {
        const auto file = m_Folder.Path() / "doc.json";
        std::ofstream(file) << json;
        std::vector<std::string> args{"doc", kParameters, "--db", Db(), "--json", file.string()};
        args.insert(args.end(), more.begin(), more.end());
        return Calicore(args);
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }
    Rows Query(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    static constexpr const char* kStored =
        "SELECT Default_Id, InvoiceScalare, AdminScalare, CommScalare "
        "FROM QV_SuppAgreementsDefault ORDER BY 1";

    TempFolder m_Folder;
};

TEST_F(PlanParametersTest, AnEmptyTableSavesTheRowOfKey1AndASecondNewRecordIsRefused) {
    const ProgramRun first = Doc(R"({"header": {"QV_SuppAgreementsDefault_InvoiceScalare": true,
                                                "QV_SuppAgreementsDefault_CommScalare": true}})");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(Query(kStored), (Rows{{1LL, 1LL, 0LL, 1LL}}));

    const ProgramRun second = Doc(R"({"header": {"QV_SuppAgreementsDefault_AdminScalare": true}})");
    EXPECT_EQ(second.exitCode, 1) << second.out;
    EXPECT_EQ(Query(kStored), (Rows{{1LL, 1LL, 0LL, 1LL}}));

    const ProgramRun changed = Doc(R"({"header": {"QV_SuppAgreementsDefault_InvoiceScalare": false,
                           "QV_SuppAgreementsDefault_AdminScalare": true}})",
                                   {"--key", "Default_Id=1"});
    ASSERT_EQ(changed.exitCode, 0) << changed.err;
    EXPECT_EQ(Query(kStored), (Rows{{1LL, 0LL, 1LL, 1LL}}));
}

TEST_F(PlanParametersTest, OnlyTheRowOfKey1IsEverRead) {
    {
        SqlConnection company;
        company.Open(Db(), false);
        // A stray row no document of the plan writes: never shown, never changed.
        company.Execute(
            "INSERT INTO QV_SuppAgreementsDefault (Default_Id, InvoiceScalare, AdminScalare, "
            "CommScalare) VALUES (2, 1, 1, 1)");
    }
    const ProgramRun entered =
        Doc(R"({"header": {"QV_SuppAgreementsDefault_AdminScalare": true}})");
    ASSERT_EQ(entered.exitCode, 0) << entered.err;
    EXPECT_EQ(Query(kStored), (Rows{{1LL, 0LL, 1LL, 0LL}, {2LL, 1LL, 1LL, 1LL}}));

    // Asked for the stray row, the document still reads its own.
    const ProgramRun shown = Calicore({"show", kParameters, "--db", Db(), "--key", "Default_Id=2"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("\"Default_Id\": 1,"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("\"QV_SuppAgreementsDefault_InvoiceScalare\": false"),
              std::string::npos);
}

}  // namespace
