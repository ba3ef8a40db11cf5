// An item entered through the host program on a fresh company gets its excise row, with the
// codes its tab finds; a code no table has stores nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/tests/ProgramCompany.h"

namespace {

using Rows = ProgramCompany::Rows;
constexpr const char* kItems = "ERP.Items.Documents.Items";
constexpr const char* kDate = "2026-03-02";

// Each test gets its own fixture object and so its own company, set up anew.
class ItemsProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The assertions here are fatal: if the company or the strip type cannot be made, the test
        // body does not run. T1 is entered through its own document, so that the item runs have a
        // code to find.
        ASSERT_TRUE(m_Company.Init());
        const ProgramRun type =
            m_Company.Doc("Calicore.VodezAzeduvaz.Documents.TipiContrassegni", kDate,
                          R"({"header": {"QV_StripType_TypeCode": "T1",
                           "QV_StripType_Description": "Contrassegno birra"}})");
        ASSERT_EQ(type.exitCode, 0) << type.err;
    }

    ProgramCompany m_Company;
};

// Runs the item document three times on one company: WATER gives no excise field, BEER gives
// three, and WINE gives a strip type that does not exist.
TEST_F(ItemsProgramTest, AnItemIsStoredWithItsExciseRowAndABadCodeStoresNothing) {
    const ProgramRun plain =
        m_Company.Doc(kItems, kDate,
                      R"({"header": {"ERP_Item_Item": "WATER", "ERP_Item_Description": "Acqua"}})");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // The amount has a decimal comma and the code is in lower case; they are stored as 0.12 and
    // T1.
    const ProgramRun beer = m_Company.Doc(kItems, kDate, R"({"header": {
        "ERP_Item_Item": "BEER", "ERP_Item_Description": "Birra",
        "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_InlandDutyAmount": "0,12",
        "QV_InlandDutyItems_StripType": "t1"}})");
    ASSERT_EQ(beer.exitCode, 0) << beer.err;
    // The description was not part of the input, so finding it in the output shows that the code
    // was looked up.
    EXPECT_NE(beer.out.find("Contrassegno birra"), std::string::npos);

    const ProgramRun bad = m_Company.Doc(kItems, kDate, R"({"header": {
        "ERP_Item_Item": "WINE", "QV_InlandDutyItems_StripType": "T9"}})");
    EXPECT_EQ(bad.exitCode, 1) << bad.out;
    EXPECT_NE(bad.err.find("T9"), std::string::npos) << bad.err;

    // WINE is missing from the items too: the bad excise code stops the whole record, not just its
    // excise row.
    EXPECT_EQ(m_Company.Query("SELECT Item FROM ERP_Item ORDER BY Item"),
              (Rows{{std::string("BEER")}, {std::string("WATER")}}));
    EXPECT_EQ(m_Company.Query("SELECT Item, IsInlandDuty, InlandDutyAmount, StripType FROM "
                              "QV_InlandDutyItems ORDER BY Item"),
              (Rows{{std::string("BEER"), 1LL, 0.12, std::string("T1")},
                    {std::string("WATER"), 0LL, 0.0, std::string("")}}));
}

}  // namespace
