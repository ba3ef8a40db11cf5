// The payment schedule of purchase invoices entered with "calicore doc": made at the first
// save, an instalment typed by hand kept while the deposits stay (the save saying when it no
// longer pays the invoice), set back to automatic and recalculated when the deposit amount
// changes.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PurchaseScenario.h"
#include "qvserver/components/TypedInstalments.h"
#include "tbgeneric/StrUtil.h"

namespace {

constexpr const char* kScheduleDeposits = R"(, "QV_PurchaseDefault_AutomaticDeposit": true,
    "QV_PurchaseDefault_DepositItem": "CAUZ", "QV_PurchaseDefault_EmptyStorage": "VUOTI")";

class CalicorePaymentScheduleScenarioTest : public PurchaseScenario {
protected:
    // 5 cases at 10 and the deposit of 5 crates at 2.48: 62.40 to pay.
    static constexpr const char* kInvoiceJson = R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
        "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";
    static constexpr const char* kTypedInstalment =
        R"({"commands": [{"grid": "13180", "lines": [{"row": 1, "Amount": 50}]}]})";

    Rows Schedule() const {
        return Query(
            "SELECT InstalmentNo, ROUND(Amount, 2), ROUND(TaxableAmount, 2), QV_Manuale "
            "FROM ERP_PurchaseDocPymtSched WHERE PurchaseDocId = 1 ORDER BY InstalmentNo");
    }
};

TEST_F(CalicorePaymentScheduleScenarioTest, ATypedInstalmentStandsUntilTheDepositAmountChanges) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kScheduleDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ProgramRun run = Doc(kInvoice, kInvoiceJson);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Schedule(), (Rows{{1LL, 62.4, 62.4, 0LL}}));

    // The deposits as they were: what the user typed stays, marked as typed; the save says
    // what it pays against what the invoice asks.
    run = Edit(kInvoice, 1, kTypedInstalment);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Schedule(), (Rows{{1LL, 50.0, 62.4, 1LL}}));
    EXPECT_THAT(run.output, ::testing::HasSubstr(cwsprintf(hubparts::TypedInstalments::kDoesNotPay,
                                                           "50.00", "62.40")));
    run = Edit(kInvoice, 1, R"({"grid": "41119", "lines": [{"row": 1, "UnitValue": 11}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Schedule(), (Rows{{1LL, 50.0, 62.4, 1LL}}));
    EXPECT_THAT(run.output, ::testing::HasSubstr(cwsprintf(hubparts::TypedInstalments::kDoesNotPay,
                                                           "50.00", "67.40")));

    // A sixth crate: the deposit is 14.88, the schedule automatic again and all of it paid.
    run = Edit(kInvoice, 1, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 6}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Schedule(), (Rows{{1LL, 80.88, 80.88, 0LL}}));
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("le rate restano come inserite")));
}

// With deposits disabled no deposit line recalculates the schedule: a typed instalment is
// not marked.
TEST_F(CalicorePaymentScheduleScenarioTest, AnInstalmentTypedWithDepositsOffIsNotMarked) {
    ASSERT_NO_FATAL_FAILURE(MasterData(
        "2.48", std::string(kScheduleDeposits) + R"(, "QV_PurchaseDefault_DisableDeposit": true)"));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ProgramRun run = Doc(kInvoice, kInvoiceJson);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Schedule(), (Rows{{1LL, 50.0, 50.0, 0LL}}));
    run = Edit(kInvoice, 1, kTypedInstalment);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Schedule(), (Rows{{1LL, 50.0, 50.0, 0LL}}));
    run = Edit(kInvoice, 1,
               R"({"commands": [{"grid": "13180", "lines": [{"row": 1, "TaxableAmount": 40}]}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Schedule(), (Rows{{1LL, 50.0, 40.0, 0LL}}));
}

// An instalment typed while the deposits were on keeps its mark when it is typed again after
// they were switched off: only marking is off, nothing is taken back.
TEST_F(CalicorePaymentScheduleScenarioTest, AMarkedInstalmentTypedWithDepositsOffStaysMarked) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kScheduleDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ProgramRun run = Doc(kInvoice, kInvoiceJson);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Edit(kInvoice, 1, kTypedInstalment);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(Schedule(), (Rows{{1LL, 50.0, 62.4, 1LL}}));

    const std::filesystem::path file = folder / "deposits-off.json";
    std::ofstream(file) << R"({"header": {"QV_PurchaseDefault_DisableDeposit": true}})";
    run = Calicore(std::string("doc ") + kParameters + " --db " + Db() +
                   " --key Default_Id=1 --json '" + file.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Edit(kInvoice, 1,
               R"({"commands": [{"grid": "13180", "lines": [{"row": 1, "Amount": 45}]}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Schedule(), (Rows{{1LL, 45.0, 62.4, 1LL}}));
}

}  // namespace
