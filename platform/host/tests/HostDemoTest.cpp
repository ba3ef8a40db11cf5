// "calicore demo" on an empty folder, then again on the company it made.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "tboledb/SqlConnection.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using Json = nlohmann::json;

class HostDemoTest : public ::testing::Test {
protected:
    ProgramRun Demo() const {
        return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore",
                              {"demo", "--db", Db()}, m_Folder.Path());
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }
    long long Count(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return std::get<long long>(company.Query(sql)[0][0]);
    }
    // The delivery note printed after its heading.
    static Json DeliveryNote(const std::string& out, const std::string& heading) {
        const size_t at = out.find(heading);
        if (at == std::string::npos) return nullptr;
        return Json::parse(out.substr(at + heading.size()));
    }

    TempFolder m_Folder;
};

TEST_F(HostDemoTest, SeedsACompanyAndSavesADeliveryNoteEachTimeItRuns) {
    const ProgramRun first = Demo();
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_THAT(first.out, HasSubstr("stored   customer BAR01"));
    const Json note = DeliveryNote(first.out, "delivery note 1 stored:\n");
    ASSERT_TRUE(note.is_object()) << first.out;
    EXPECT_EQ(note["header"]["ERP_SaleDoc_CustSupp"], "BAR01");
    ASSERT_EQ(note["lines"].size(), 3u);
    EXPECT_EQ(note["lines"][0]["Item"], "BIRRA66");
    EXPECT_EQ(note["lines"][0]["Description"], "Lager beer 66 cl") << "priced from the item";
    EXPECT_EQ(note["lines"][2]["TaxableAmount"], 6.0) << "two crates at their deposit";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM QV_SaleEmpty WHERE IsEmpty = 1 AND DepositValue > 0"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_ItemsComparableUoM WHERE Empty = 'CASSA12'"), 1);
    // The note's empties grid: the crates its cases go in.
    EXPECT_THAT(first.out, HasSubstr("stored   module parameters"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM QV_SaleEmptyMovDetail WHERE IsAutomatic = 1 AND "
                    "DeliveredQty = 2"),
              2);

    const ProgramRun second = Demo();
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_THAT(second.out, HasSubstr("present  item BIRRA66"));
    EXPECT_THAT(second.out, Not(HasSubstr("stored   ")));
    EXPECT_TRUE(DeliveryNote(second.out, "delivery note 2 stored:\n").is_object()) << second.out;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_SaleDoc"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_Item"), 4);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_CustSupp"), 2);
}

}  // namespace
