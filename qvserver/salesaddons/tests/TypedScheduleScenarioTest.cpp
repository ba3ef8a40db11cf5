// An invoice's payment schedule typed by hand, through calicore on the seeded demo: a price
// changed afterwards leaves the instalments as typed, and the save, which stands, says what
// they pay against what the invoice now asks, until they pay it again.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "qvserver/components/TypedInstalments.h"
#include "tbgeneric/StrUtil.h"
#include "testing/SeededDemoScenario.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using StoredRows = std::vector<std::vector<DbValue>>;

class TypedScheduleScenarioTest : public SeededDemoScenario {
protected:
    TypedScheduleScenarioTest() : SeededDemoScenario("typed-schedule-") {}

    static constexpr const char* kInvoices = "ERP.Sales.Documents.Invoice";

    ProgramRun Change(const std::string& json) const {
        return With(std::string("doc ") + kInvoices + " --key SaleDocId=1", json);
    }
    StoredRows Stored() const {
        return Query(
            "SELECT s.InstalmentNo, s.Amount, s.QV_Manuale, m.PayableAmount FROM "
            "ERP_SaleDocPymtSched s JOIN ERP_SaleDocSummary m ON m.SaleDocId = s.SaleDocId");
    }
};

TEST_F(TypedScheduleScenarioTest, ATypedScheduleThatNoLongerPaysIsKeptAndSaid) {
    // 24 bottles at 10.00: 240.00 to pay, all of it due on 30 April as typed.
    ProgramRun run = With(std::string("doc ") + kInvoices,
                          R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
        "lines": [{"Item": "BIRRA66", "Packs": 2, "UnitValue": 10}],
        "commands": [{"grid": "16630", "lines": [{"DueDate": "2026-04-30", "Amount": 240}]}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("inserite a mano")));
    EXPECT_EQ(Stored(), (StoredRows{{1LL, 240.0, 1LL, 240.0}}));

    // At 12.00 the invoice asks 288.00: the instalment stays as typed, and the save says so.
    run = Change(R"({"lines": [{"row": 1, "UnitValue": 12}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr(cwsprintf(hubparts::TypedInstalments::kDoesNotPay, "240.00", "288.00")));
    EXPECT_EQ(Stored(), (StoredRows{{1LL, 240.0, 1LL, 288.0}}));

    // Typed again to pay it all: nothing more to say.
    run = Change(R"({"commands": [{"grid": "16630", "lines": [{"row": 1, "Amount": 288}]}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("inserite a mano")));
    EXPECT_EQ(Stored(), (StoredRows{{1LL, 288.0, 1LL, 288.0}}));
}

}  // namespace
