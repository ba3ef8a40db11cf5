// The supplier deposit monitor opened from a bill of lading entered with "calicore doc".
#include <gmock/gmock.h>

#include "PurchaseScenario.h"

namespace {

class CalicoreDepositMonitorTest : public PurchaseScenario {};

TEST_F(CalicoreDepositMonitorTest, TheDepositButtonOfTheEmptiesTabOpensTheMonitorBesideTheBill) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const ProgramRun run = Doc(kBillOfLading, R"({
        "header": {"ERP_PurchaseDoc_Supplier": "S1"},
        "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}],
        "commands": ["28292", "28292"]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 1);
}

}  // namespace
