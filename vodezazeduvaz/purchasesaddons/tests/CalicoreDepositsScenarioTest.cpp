// The deposit line and the stamp charge of purchase invoices and credit notes entered with
// "calicore doc", and the storage rows of their containers, checked on the stored rows.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PurchaseScenario.h"
#include "tboledb/SqlConnection.h"

namespace {

constexpr const char* kDeposits = R"(, "QV_PurchaseDefault_AutomaticDeposit": true,
    "QV_PurchaseDefault_DepositItem": "CAUZ", "QV_PurchaseDefault_EmptyStorage": "VUOTI")";

class CalicoreDepositsScenarioTest : public PurchaseScenario {
protected:
    static std::string Invoice(double qty) {
        return R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}, "grid": "41119",
                   "lines": [{"Item": "BEER", "UoM": "CT", "Qty": )" +
               std::to_string(qty) + R"(, "UnitValue": 10}]})";
    }
    // A document with no goods, whose grid gets a manual row of CRATE: delivered when
    // `crates` is positive, returned when negative.
    static std::string ManualCrates(long crates) {
        const std::string column = crates >= 0 ? "ManualDeliveredQty" : "ManualReturnedQty";
        return R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}, "commands": [{"grid": "42357",
                   "lines": [{"Vuoto": "CRATE", ")" +
               column + R"(": )" + std::to_string(crates < 0 ? -crates : crates) + "}]}]}";
    }
    Rows Lines(long id) const {
        return Query(
            "SELECT Line, LineType, Item, Qty, ROUND(UnitValue, 2), ROUND(LineAmount, 2), UoM "
            "FROM ERP_PurchaseDocDetail WHERE PurchaseDocId = " +
            std::to_string(id) + " ORDER BY Line");
    }
    Rows Summary(long id) const {
        return Query(
            "SELECT ROUND(StampsCharges, 2), ROUND(PayableAmount, 2) FROM ERP_PurchaseDocSummary "
            "WHERE PurchaseDocId = " +
            std::to_string(id));
    }
};

TEST_F(CalicoreDepositsScenarioTest, TheDepositLineFollowsTheGridFromCreationToZero) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ProgramRun run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("incluso nel corpo del documento"));
    // The goods, the print line and the deposit line of 5 crates.
    EXPECT_EQ(Lines(1), (Rows{{1LL, 3538947LL, "BEER", 5.0, 10.0, 50.0, "CT"},
                              {2LL, 3538948LL, "", 0.0, 0.0, 0.0, ""},
                              {3LL, 3538946LL, "CAUZ", 1.0, 12.4, 12.4, "NR"}}));
    EXPECT_EQ(Summary(1), (Rows{{0.0, 62.4}}));
    // The supplier's row of the container in the empties storage.
    EXPECT_EQ(Query("SELECT Item, Storage, SpecificatorType, Specificator, InventoryQty "
                    "FROM ERP_ItemsStorageQty"),
              (Rows{{"CRATE", "VUOTI", 6750209LL, "S1", 0.0}}));

    run = Edit(kInvoice, 1, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 6}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Lines(1), (Rows{{1LL, 3538947LL, "BEER", 6.0, 10.0, 60.0, "CT"},
                              {2LL, 3538948LL, "", 0.0, 0.0, 0.0, ""},
                              {3LL, 3538946LL, "CAUZ", 1.0, 14.88, 14.88, "NR"}}));
    EXPECT_EQ(Summary(1), (Rows{{0.0, 74.88}}));

    // Bottles move no crate: the deposit and its print line go, the totals follow.
    run = Edit(kInvoice, 1, R"({"grid": "41119", "lines": [{"row": 1, "UoM": "BT"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Lines(1), (Rows{{1LL, 3538947LL, "BEER", 6.0, 10.0, 60.0, "BT"}}));
    EXPECT_EQ(Summary(1), (Rows{{0.0, 60.0}}));
}

TEST_F(CalicoreDepositsScenarioTest, OnlyInvoicesAndCreditNotesGetDepositLines) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    for (const char* ns : {kBillOfLading, kCreditNote, kInvoice}) {
        const ProgramRun run = Doc(ns, Invoice(5));
        ASSERT_EQ(run.exitCode, 0) << ns << run.output;
    }
    EXPECT_EQ(Query("SELECT PurchaseDocId, DocumentType, Line, ROUND(LineAmount, 2) FROM "
                    "ERP_PurchaseDocDetail WHERE Item = 'CAUZ' ORDER BY PurchaseDocId"),
              (Rows{{2LL, 9830402LL, 3LL, 12.4}, {3LL, 9830401LL, 3LL, 12.4}}));
}

TEST_F(CalicoreDepositsScenarioTest, WithoutADepositItemTheSaveWarnsAndGoesOn) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", R"(, "QV_PurchaseDefault_AutomaticDeposit": true)"));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const ProgramRun run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("Manca l'articolo legato alle cauzioni"));
    EXPECT_EQ(Lines(1), (Rows{{1LL, 3538947LL, "BEER", 5.0, 10.0, 50.0, "CT"}}));
}

// The supplier's deposit offset goes on its deposit lines; an exempt supplier gets none, and
// no word of it.
TEST_F(CalicoreDepositsScenarioTest, TheSuppliersDepositSettingsDecideItsDepositLine) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    // The chart of accounts has no document of this host's.
    SqlConnection company;
    company.Open(Db(), false);
    company.Execute(
        "INSERT INTO ERP_ChartOfAccounts (Account, Description, AccountType) VALUES "
        "('4010', 'Cauzioni fornitori', 3080194)");
    const auto supplier = [this](const std::string& header) {
        const std::filesystem::path file = folder / "supplier.json";
        std::ofstream(file) << R"({"header": {)" + header + "}}";
        return Calicore("doc ERP.CustomersSuppliers.Documents.Suppliers --db " + Db() +
                        " --key CustSupp=S1 --json '" + file.string() + "'");
    };
    ProgramRun run = supplier(R"("QV_SupplierInfo_DepositOffset": "4010")");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Item, OffsetAccount FROM ERP_PurchaseDocDetail WHERE Item = 'CAUZ'"),
              (Rows{{"CAUZ", "4010"}}));

    run = supplier(R"("QV_SupplierInfo_DisableDeposit": true)");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("cauzioni")));
    EXPECT_EQ(Lines(2), (Rows{{1LL, 3538947LL, "BEER", 5.0, 10.0, 50.0, "CT"}}));
}

// Credit and debit limits of 77.47 and -77.47 with crates of one cent: the limit itself takes
// no stamp, a cent beyond it does; credit notes (whose crates come back) never.
TEST_F(CalicoreDepositsScenarioTest, TheStampChargeFallsBeyondTheLimits) {
    ASSERT_NO_FATAL_FAILURE(MasterData("0.01", std::string(kDeposits) + R"(,
        "QV_PurchaseDefault_CalcDepositStamps": true,
        "QV_PurchaseDefault_DepositStampsCharges": 2, "QV_PurchaseDefault_CreditAmount": 77.47,
        "QV_PurchaseDefault_DebitAmount": -77.47)"));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const struct {
        const char* ns;
        long crates;
        double stamp, payable;
    } cases[] = {{kInvoice, 7747, 0.0, 77.47},
                 {kInvoice, 7748, 2.0, 79.48},
                 {kInvoice, -8000, 2.0, -78.0},
                 {kInvoice, -5000, 0.0, -50.0},
                 {kCreditNote, 7748, 0.0, -77.48}};
    long id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.crates));
        const ProgramRun run = Doc(c.ns, ManualCrates(c.crates));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ++id;
        EXPECT_EQ(Summary(id), (Rows{{c.stamp, c.payable}}));
    }
    // The second invoice's deposits drop under the limit: its stamp charge goes.
    const ProgramRun run = Edit(kInvoice, 2, R"({"commands": [{"grid": "42357", "lines": [{"row": 1,
             "ManualDeliveredQty": 100}]}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Summary(2), (Rows{{0.0, 1.0}}));
}

}  // namespace
