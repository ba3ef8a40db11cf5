// The purchase parameters and a tribute entered through the host program on a fresh company:
// what is stored, and the inputs refused with nothing stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/tests/ProgramCompany.h"

namespace {

using Rows = ProgramCompany::Rows;
// Written without the leading "Document." that kTributes carries; the tests pass both forms to the
// same call.
constexpr const char* kParametersNs = "Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault";
constexpr const char* kTributes = "Document.Calicore.VodezAzeduvaz.Documents.Tributi";
constexpr const char* kDate = "2026-03-02";

class PurchaseFormsProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Company.Init());
        // The delivery reason entered below has to exist for its lookup, and its description is
        // the text searched for in the program's output.
        m_Company.Execute(
            "INSERT INTO ERP_InventoryReasons (Reason, Description) VALUES "
            "('CONSV', 'Consegna vuoti')");
    }

    ProgramCompany m_Company;
};

TEST_F(PurchaseFormsProgramTest, DepositsSwitchedOffStoreTheRowUnderKeyOneWithTheirFlags) {
    // The reason is typed in lower case and stored as CONSV. PrintDepositLine is sent as true
    // ahead of DisableDeposit, whose rule then clears it.
    const ProgramRun run = m_Company.Doc(kParametersNs, kDate, R"({"header": {
        "QV_PurchaseDefault_DeliveryReason": "consv",
        "QV_PurchaseDefault_PrintDepositLine": true,
        "QV_PurchaseDefault_DisableDeposit": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Consegna vuoti"), std::string::npos) << run.out;
    // Of the three fields sent, PrintDepositLine comes back as 0. DisableMsgDeposit is 1 without
    // being sent, and the last two columns hold the new row's defaults.
    EXPECT_EQ(
        m_Company.Query("SELECT Default_Id, DeliveryReason, DisableDeposit, DisableMsgDeposit, "
                        "PrintDepositLine, AutomaticDeposit, CalcDepositStamps, DepositStatistics, "
                        "BaseUoMMoviment, MarketListDelivery FROM QV_PurchaseDefault"),
        (Rows{{1LL, std::string("CONSV"), 1LL, 1LL, 0LL, 0LL, 0LL, 0LL, 1LL, 1LL}}));
}

TEST_F(PurchaseFormsProgramTest, ATributeIsStoredAndABadCodeStoresNothing) {
    // Stored first because the duplicate case below needs it: "t1" has to be recognised as the T1
    // already there.
    const ProgramRun tribute = m_Company.Doc(kTributes, kDate,
                                             R"({"header": {"QV_Tribute_Tribute": "T1",
                                                 "QV_Tribute_Description": "Accisa birra"}})");
    ASSERT_EQ(tribute.exitCode, 0) << tribute.err;
    const struct {
        const char* what;
        const char* ns;
        const char* json;
    } refused[] = {
        {"a tribute without code", kTributes,
         R"({"header": {"QV_Tribute_Description": "Senza codice"}})"},
        {"a tribute stored already", kTributes, R"({"header": {"QV_Tribute_Tribute": "t1"}})"},
        {"a reason the lookup cannot find", kParametersNs,
         R"({"header": {"QV_PurchaseDefault_ReturnReason": "NOPE"}})"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        const ProgramRun run = m_Company.Doc(r.ns, kDate, r.json);
        // A refusal must show in both ways: exit code 1 and a text on the error stream.
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_FALSE(run.err.empty());
    }
    // One row with its first description shows that the refused duplicate neither added a tribute
    // nor overwrote this one.
    EXPECT_EQ(m_Company.Query("SELECT Tribute, Description FROM QV_Tribute"),
              (Rows{{std::string("T1"), std::string("Accisa birra")}}));
    EXPECT_TRUE(m_Company.Query("SELECT * FROM QV_PurchaseDefault").empty());
}

}  // namespace
