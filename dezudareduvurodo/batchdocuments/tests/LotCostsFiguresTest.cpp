// The net costs the lot initialisation writes, through calicore on a company seeded by
// "calicore demo --seed": the item's fiscal data of the run's month, or of the latest month
// before it that has any, as the bills of lading left them. Each figure worked out by hand.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"

namespace {

using LotRows = std::vector<std::vector<DbValue>>;

class LotCostsFiguresTest : public SeededDemoScenario {
protected:
    LotCostsFiguresTest() : SeededDemoScenario("lot-costs-figures-") {}

    ProgramRun At(const std::string& date, const std::string& command,
                  const std::string& json) const {
        const auto file = folder / "dated.json";
        std::ofstream(file) << json;
        return Calicore(command + " --db " + Db() + " --date " + date + " --json '" +
                        file.string() + "'");
    }
    void StepAt(const std::string& date, const std::string& command,
                const std::string& json) const {
        const ProgramRun run = At(date, command, json);
        ASSERT_EQ(run.exitCode, 0) << command << " on " << date << "\n" << run.output;
    }
    // ACQUA1L kept by lot and bought from FONTE, which has no plan: a bottle's net net cost is
    // its price.
    // Entered once per build on a fresh company and copied by the cases after.
    void Company() const {
        Prepared("LotCostsFiguresTest::Company", [&] { EnterCompany(); });
    }
    void EnterCompany() const {
        ASSERT_NO_FATAL_FAILURE(Step("doc ERP.CustomersSuppliers.Documents.Suppliers",
                                     R"({"header": {"ERP_CustSupp_CustSupp": "FONTE",
                                         "ERP_CustSupp_CompanyName": "Fonte"}})"));
        ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.Items --key Item=ACQUA1L",
                                     R"({"header": {"ERP_ItemsGoodsData_LotManaged": true,
                                         "ERP_Item_HasSuppliers": true}})"));
        ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.ItemsSuppliers",
                                     R"({"header": {"ERP_ItemSuppliers_Item": "ACQUA1L",
                                         "ERP_ItemSuppliers_Supplier": "FONTE"}})"));
    }
    void Bill(const std::string& date, int bottles, double price) const {
        ASSERT_NO_FATAL_FAILURE(StepAt(date, "doc ERP.Purchases.Documents.BillOfLading",
                                       R"({"header": {"ERP_PurchaseDoc_Supplier": "FONTE",
                   "ERP_PurchaseDoc_Reason": "ACQ"}, "lines": [{"Item": "ACQUA1L", "UoM": "BT",
                   "Qty": )" + std::to_string(bottles) +
                                           R"(, "UnitValue": )" + std::to_string(price) + "}]}"));
    }
};

// June: 60 bottles at 0.40; August: 40 more at 0.50. A run in June takes June's 0.40; in July,
// a month no bill moved, still June's 0.40 (not 0); in September, August's 0.50. The lot holds
// the stock of the day and its storage row the run's own period.
TEST_F(LotCostsFiguresTest, ALotTakesTheLatestNetCostUpToItsMonth) {
    ASSERT_NO_FATAL_FAILURE(Company());
    ASSERT_NO_FATAL_FAILURE(Bill("2026-06-12", 60, 0.40));
    const struct {
        const char* date;
        const char* billFirst;
        double stock;
        double costNetNet;
        long long period;
    } cases[] = {
        {"2026-06-20", nullptr, 60.0, 0.40, 6},
        {"2026-07-10", nullptr, 60.0, 0.40, 7},
        {"2026-09-10", "2026-08-05", 100.0, 0.50, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        if (c.billFirst) {
            ASSERT_NO_FATAL_FAILURE(Bill(c.billFirst, 40, 0.50));
        }
        ASSERT_NO_FATAL_FAILURE(
            StepAt(c.date, "run Calicore.DezudAreduvurodo.BatchDocuments.InizializzazioneLotti",
                   R"({"header": {"Lotto": "L1", "Deposito": "SEDE"},
                       "commands": ["GeneraLotti"], "answers": ["yes"]})"));
        EXPECT_EQ(Query("SELECT Lot, OnHandQty, CostNetNet FROM ERP_Lots WHERE Item = 'ACQUA1L'"),
                  (LotRows{{"L1", c.stock, c.costNetNet}}));
        EXPECT_EQ(Query("SELECT FiscalYear, FiscalPeriod, Storage, OnHandQty FROM "
                        "ERP_LotsStoragesQty WHERE Item = 'ACQUA1L'"),
                  (LotRows{{2026LL, c.period, "SEDE", c.stock}}));
    }
}

}  // namespace
