// The offset account of a purchase invoice's deposit line: the supplier's deposit offset when
// it has one, else the deposit item's purchase offset; entered and edited with "calicore doc".
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "PurchaseScenario.h"

namespace {

class CalicoreDepositOffsetTest : public PurchaseScenario {
protected:
    // `ns`'s record of `key` changed by the header fields `header`.
    void Change(const std::string& ns, const std::string& key, const std::string& header) const {
        const std::filesystem::path file = folder / "change.json";
        std::ofstream(file) << R"({"header": {)" + header + "}}";
        const ProgramRun run = Calicore("doc " + ns + " --db " + Db() + " --key " + key +
                                        " --json '" + file.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    Rows Offsets() const {
        return Query(
            "SELECT PurchaseDocId, OffsetAccount FROM ERP_PurchaseDocDetail WHERE Item = 'CAUZ' "
            "ORDER BY PurchaseDocId");
    }
    static constexpr const char* kCrates =
        R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}, "grid": "41119",
            "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";
};

TEST_F(CalicoreDepositOffsetTest, OffsetAccountOfSupplierOrItem) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", R"(, "QV_PurchaseDefault_AutomaticDeposit": true,
        "QV_PurchaseDefault_DepositItem": "CAUZ", "QV_PurchaseDefault_EmptyStorage": "VUOTI")"));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    // Balance-sheet accounts, the type the deposit offsets take.
    for (const auto& [account, description] :
         {std::pair{"4010", "Cauzioni fornitori"}, std::pair{"4020", "Cauzioni"}}) {
        const ProgramRun run =
            Doc("ERP.Accounting.Documents.ChartOfAccounts",
                std::string(R"({"header": {"ERP_ChartOfAccounts_Account": ")") + account +
                    R"(", "ERP_ChartOfAccounts_Description": ")" + description +
                    R"(", "ERP_ChartOfAccounts_AccountType": "Balance sheet"}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    // Neither has one: the line has none.
    ProgramRun run = Doc(kInvoice, kCrates);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Offsets(), (Rows{{1LL, ""}}));

    // Only the deposit item has one: the new line takes it.
    ASSERT_NO_FATAL_FAILURE(
        Change("ERP.Items.Documents.Items", "Item=CAUZ", R"("ERP_Item_PurchaseOffset": "4020")"));
    run = Doc(kInvoice, kCrates);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Offsets(), (Rows{{1LL, ""}, {2LL, "4020"}}));

    // The supplier's wins, on a new line and on the line of an invoice edited.
    ASSERT_NO_FATAL_FAILURE(Change("ERP.CustomersSuppliers.Documents.Suppliers", "CustSupp=S1",
                                   R"("QV_SupplierInfo_DepositOffset": "4010")"));
    run = Doc(kInvoice, kCrates);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Edit(kInvoice, 2, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 6}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Offsets(), (Rows{{1LL, ""}, {2LL, "4010"}, {3LL, "4010"}}));
}

}  // namespace
