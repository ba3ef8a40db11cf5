// The supplier deposit monitor opened from a bill of lading entered with "calicore doc".
#include <gmock/gmock.h>

#include <string>

#include "PurchaseScenario.h"

namespace {

class CalicoreDepositMonitorTest : public PurchaseScenario {};

TEST_F(CalicoreDepositMonitorTest, TheDepositButtonOfTheEmptiesTabOpensTheMonitorBesideTheBill) {
    // The bill's reason ACQ moves no goods; its containers are received by the delivery reason
    // CARV into the supplier's row of the empties storage.
    for (const std::string reason :
         {R"("CARV", "ERP_InventoryReasons_Phase1ReceivedAction": "6291457")", R"("ACQ")"}) {
        const ProgramRun made =
            Doc("ERP.Inventory.Documents.InventoryReasons",
                R"({"header": {"ERP_InventoryReasons_Reason": )" + reason + "}}");
        ASSERT_EQ(made.exitCode, 0) << made.output;
    }
    ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_EmptyStorage": "VUOTI",
        "QV_PurchaseDefault_ContextDelivery": true, "QV_PurchaseDefault_DeliveryReason": "CARV")"));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const ProgramRun run = Doc(kBillOfLading, R"({
        "header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_Reason": "ACQ"},
        "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}],
        "commands": ["28292", "28292"]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 1);
    // One window, the second press brought it forward; the program prints what it shows.
    std::string shown = Squeezed(run.output);
    const std::string title = R"("title":"DepositoVuotiAcquisti")";
    const size_t first = shown.find(title);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(shown.find(title, first + 1), std::string::npos) << run.output;

    const std::filesystem::path file = folder / "monitor.json";
    std::ofstream(file) << R"({"commands": ["28292"]})";
    const ProgramRun again = Calicore(std::string("doc ") + kBillOfLading + " --db " + Db() +
                                      " --key PurchaseDocId=1 --json '" + file.string() + "'");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    shown = Squeezed(again.output);
    ASSERT_NE(shown.find(title), std::string::npos) << again.output;
    // The crate the bill received is listed from the empties storage.
    EXPECT_THAT(
        shown.substr(shown.find(title)),
        ::testing::HasSubstr(R"("DepositoVodezAzeduvaz":[{"Item":"CRATE","Description":"Cassa")"));
}

}  // namespace
