// The supplier's deposit settings entered through the host program on a fresh company: the
// row written with every supplier, the exemption that clears and locks the offset account,
// the Indicod code, and the refusals that store nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/tests/ProgramCompany.h"

namespace {

using Rows = ProgramCompany::Rows;
constexpr const char* kSuppliers = "ERP.CustomersSuppliers.Documents.Suppliers";
constexpr const char* kDate = "2026-03-02";

class SupplierDepositTest : public ::testing::Test {
protected:
    // The stored type packs two numbers into one: 47 * 65536 + 2 = 3080194. Account 5000 has
    // 3080192, which is 47:0, so it exists but is of the wrong type for a deposit offset.
    void SetUp() override {
        ASSERT_TRUE(m_Company.Init());
        // Deposit offsets are accounts of type 47:2.
        m_Company.Execute(
            "INSERT INTO ERP_ChartOfAccounts (Account, Description, AccountType) VALUES "
            "('4010', 'Cauzioni fornitori', 3080194), ('5000', 'Merci', 3080192)");
    }
    // Without a supplier the run gets no key and enters a new one; with "S1" it gets CustSupp=S1
    // and works on the stored supplier.
    ProgramRun Doc(const std::string& json, const std::string& supplier = "") const {
        return m_Company.Doc(kSuppliers, kDate, json,
                             supplier.empty() ? "" : "CustSupp=" + supplier);
    }
    // Sorted by supplier, so S1 is row 0 even though the test enters S2 first.
    Rows Settings() const {
        return m_Company.Query(
            "SELECT Supplier, DepositOffset, DisableDeposit FROM QV_SupplierInfo ORDER BY 1");
    }
    Rows Indicod() const {
        return m_Company.Query(
            "SELECT CustSupp, IndicodCode FROM ERP_CustSuppSupplierOptions ORDER BY 1");
    }
    Rows Suppliers() const { return m_Company.Query("SELECT CustSupp FROM ERP_CustSupp"); }

    // A member of the fixture, so each test starts with its own company and no suppliers.
    ProgramCompany m_Company;
};

TEST_F(SupplierDepositTest, EverySupplierGetsItsRowAndTheExemptionClearsAndLocksTheOffset) {
    // Only the code is given, to show that the settings row appears even when none of them is set.
    // The code is typed in lower case and stored as S2.
    const ProgramRun plain = Doc(R"({"header": {"ERP_CustSupp_CustSupp": "s2"}})");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const ProgramRun full = Doc(R"({"header": {"ERP_CustSupp_CustSupp": "s1",
        "QV_SupplierInfo_DepositOffset": "4010", "IndicodCode": "8001234"}})");
    ASSERT_EQ(full.exitCode, 0) << full.err;
    // Only the account number was entered; its description can reach the output only through the
    // account lookup.
    EXPECT_NE(full.out.find("Cauzioni fornitori"), std::string::npos) << full.out;
    EXPECT_EQ(Settings(), (Rows{{std::string("S1"), std::string("4010"), 0LL},
                                {std::string("S2"), std::string(""), 0LL}}));
    // S2 is absent: unlike the deposit settings, the options row is not written for a supplier
    // without a code.
    EXPECT_EQ(Indicod(), (Rows{{std::string("S1"), std::string("8001234")}}));

    // Exempt: the offset goes and cannot be typed again.
    const ProgramRun exempt = Doc(R"({"header": {"QV_SupplierInfo_DisableDeposit": true}})", "S1");
    ASSERT_EQ(exempt.exitCode, 0) << exempt.err;
    // The run sent just the flag, so the empty account is the work of the change handler.
    EXPECT_EQ(Settings()[0], (std::vector<DbValue>{std::string("S1"), std::string(""), 1LL}));
    const ProgramRun locked = Doc(R"({"header": {"QV_SupplierInfo_DepositOffset": "4010"}})", "S1");
    // This is a new run on the stored supplier, so the lock has to come from the saved flag and
    // not from a change made in the same session.
    EXPECT_NE(locked.exitCode, 0);
    EXPECT_EQ(Settings()[0], (std::vector<DbValue>{std::string("S1"), std::string(""), 1LL}));

    // Subject to deposits again: the offset can be typed, and stays empty until it is.
    const ProgramRun subject = Doc(R"({"header": {"QV_SupplierInfo_DisableDeposit": false,
        "QV_SupplierInfo_DepositOffset": "4010"}})",
                                   "S1");
    // Flag and account arrive in one run, so the unlocking has to take effect at once, without a
    // save in between.
    ASSERT_EQ(subject.exitCode, 0) << subject.err;
    EXPECT_EQ(Settings()[0], (std::vector<DbValue>{std::string("S1"), std::string("4010"), 0LL}));
}

// Each case pairs a valid new supplier code with a single bad value, so that value alone can be
// the reason for the refusal.
TEST_F(SupplierDepositTest, ARefusedSupplierStoresNothing) {
    const struct {
        const char* what;
        const char* header;
    } cases[] = {
        {"an account of another type", R"("QV_SupplierInfo_DepositOffset": "5000")"},
        {"an account not there", R"("QV_SupplierInfo_DepositOffset": "9999")"},
        {"an Indicod code of 8 characters", R"("IndicodCode": "80012345")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's fragment is spliced in after the supplier code, and the two closing braces
        // end the header and the whole object.
        const ProgramRun run =
            Doc(std::string(R"({"header": {"ERP_CustSupp_CustSupp": "S9", )") + c.header + "}}");
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_FALSE(run.err.empty());
        // The supplier itself must be missing too, not just its settings: one bad value stops all
        // three tables from being written.
        EXPECT_TRUE(Suppliers().empty());
        EXPECT_TRUE(Settings().empty());
        EXPECT_TRUE(Indicod().empty());
    }
}

}  // namespace
