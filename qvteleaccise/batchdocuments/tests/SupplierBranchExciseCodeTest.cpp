// The excise code the customs file gives a purchase from outside, driven only through the host
// program on the demo company: the code of the supplier's branch that the bill names, the
// supplier's own when it names none, as the bill stands after its last change.
#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "ExciseDemoScenario.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class SupplierBranchExciseCodeTest : public ExciseDemoScenario {
protected:
    SupplierBranchExciseCodeTest() : ExciseDemoScenario("excise-branch-code-") {}

    static constexpr const char* kBill = "ERP.Purchases.Documents.BillOfLading";

    // BIRRA66 an excise good with its litres; ACQ a movement with an outside party; the
    // supplier with an excise code of its own and two branches with theirs.
    void ExciseCompany() const {
        ASSERT_NO_FATAL_FAILURE(ExciseDemoScenario::ExciseCompany());
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Items.Documents.Items", R"({"header": {
            "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_Hectoliters": 0.0066,
            "QV_InlandDutyItems_Degree": 5, "QV_InlandDutyItems_Export": true},
            "lines": [{"ComparableUoM": "LI", "ComparableQty": 0.66, "BaseUoMQty": 1},
                      {"ComparableUoM": "LA", "ComparableQty": 0.033, "BaseUoMQty": 1}]})",
                                      "Item=BIRRA66"));
        ASSERT_NO_FATAL_FAILURE(Enter("Calicore.QVTeleAccise.Documents.CausaliMovimentazione",
                                      R"({"header": {"QV_MovementReason_Reason": "EST",
            "QV_MovementReason_IsExternal": true, "QV_MovementReason_IsInternal": false}})"));
        ASSERT_NO_FATAL_FAILURE(
            Enter("ERP.Inventory.Documents.InventoryReasons",
                  R"({"header": {"QV_InlandDutyReason_MovementReason": "EST"}})", "Reason=ACQ"));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.CustomersSuppliers.Documents.Suppliers",
                                      R"({"header": {"QV_CustSuppAccise_AccisaCode": "IT00FORN"},
            "grid": "CustSuppBranches",
            "lines": [{"Branch": "S1", "CompanyName": "Birrificio - Nord", "AccisaCode": "IT00SEDE1"},
                      {"Branch": "S2", "CompanyName": "Birrificio - Sud", "AccisaCode": "IT00SEDE2"}]})",
                                      "CustSupp=BIRRIFICIO"));
    }
    // A bill of ACQ from the supplier, from `branch` (none when empty); its id.
    std::string Bill(const std::string& branch) const {
        const CalicoreRun bill = Command(std::string("doc ") + kBill,
                                         R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO",
            "ERP_PurchaseDoc_Reason": "ACQ", "ERP_PurchaseDocShipping_Branch": ")" +
                                             branch + R"("}, "lines": [{"Item": "BIRRA66",
            "UoM": "BT", "Qty": 24, "UnitValue": 1.20}]})");
        EXPECT_EQ(bill.exitCode, 0) << bill.output;
        return std::to_string(
            std::get<long long>(Query("SELECT MAX(PurchaseDocId) FROM ERP_PurchaseDoc")[0][0]));
    }
    void ChangeBranch(const std::string& bill, const std::string& branch) const {
        const CalicoreRun changed =
            Command(std::string("doc ") + kBill + " --key PurchaseDocId=" + bill,
                    R"({"header": {"ERP_PurchaseDocShipping_Branch": ")" + branch + R"("}})");
        EXPECT_EQ(changed.exitCode, 0) << changed.output;
    }
    // The file's line of the bill's excise line, found by the bill's number and date.
    static std::string LineOf(const std::string& file, const std::string& docNo) {
        std::istringstream lines(file);
        for (std::string line; std::getline(lines, line);)
            if (line.find("\t" + docNo + "\t20260310\t") != std::string::npos) return line;
        return {};
    }
    std::string DocNo(const std::string& bill) const {
        return std::get<std::string>(
            Query("SELECT DocNo FROM ERP_PurchaseDoc WHERE PurchaseDocId = " + bill)[0][0]);
    }
};

// Three bills: from branch S1; from no branch, then changed to S2; from S1, then changed to
// none. The run sends each with the code of the branch it names last, or the supplier's.
TEST_F(SupplierBranchExciseCodeTest, TheFileGivesTheCodeOfTheBranchTheBillNamesLast) {
    ASSERT_NO_FATAL_FAILURE(ExciseCompany());
    const std::string fromS1 = Bill("S1");
    const std::string toS2 = Bill("");
    ChangeBranch(toS2, "S2");
    const std::string toNone = Bill("S1");
    ChangeBranch(toNone, "");
    EXPECT_EQ(Query("SELECT PurchaseDocId, Branch FROM ERP_PurchaseDocShipping WHERE "
                    "PurchaseDocId >= " +
                    fromS1 + " ORDER BY 1"),
              (std::vector<std::vector<DbValue>>{{std::stoll(fromS1), std::string("S1")},
                                                 {std::stoll(toS2), std::string("S2")},
                                                 {std::stoll(toNone), std::string()}}));

    const CalicoreRun run = Command("run Calicore.QVTeleAccise.BatchDocuments.ExportDogana");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string file = CustomsFile("UA010310.C01");
    const struct {
        const std::string& bill;
        const char* code;
    } sent[] = {{fromS1, "IT00SEDE1"}, {toS2, "IT00SEDE2"}, {toNone, "IT00FORN"}};
    for (const auto& expected : sent) {
        SCOPED_TRACE(expected.code);
        const std::string line = LineOf(file, DocNo(expected.bill));
        ASSERT_FALSE(line.empty()) << file;
        EXPECT_THAT(line, HasSubstr(std::string("\t") + expected.code + "\tC\tEST\t")) << line;
    }
    EXPECT_THAT(LineOf(file, DocNo(fromS1)), Not(HasSubstr("IT00FORN")));
}

}  // namespace
