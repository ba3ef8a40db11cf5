// The net costs a purchase gives an item, its lots and its supplier, through calicore on a
// company seeded by "calicore demo --seed", each figure worked out by hand and read on the
// stored data: they are of one bottle whether the goods are typed in cases or in bottles, and a
// purchase deleted, or moved to another supplier or month, gives back the costs it wrote.
//
// The company: BIRRA66 (base BT, cases CS of 12 bottles) excised at 0.69 a bottle and kept by
// lot (L1); the supplier S2 with its plan, 10 % off the invoice and a commercial 2 %, and S3
// without one. A bottle at 1.00 costs 0.90 net of the invoice discount and 0.882 net of both,
// 1.59 and 1.572 with its excise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"
#include "testing/TestKillSetting.h"

namespace {

using CostRows = std::vector<std::vector<DbValue>>;

class PurchaseCostsScenarioTest : public SeededDemoScenario {
protected:
    static constexpr const char* kBills = "ERP.Purchases.Documents.BillOfLading";

    PurchaseCostsScenarioTest() : SeededDemoScenario("purchase-costs-") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SeededDemoScenario::SetUp());
        for (const char* supplier : {"S2", "S3"}) {
            ASSERT_NO_FATAL_FAILURE(Step(
                "doc ERP.CustomersSuppliers.Documents.Suppliers",
                std::string(R"({"header": {"ERP_CustSupp_CustSupp": ")") + supplier + R"("}})"));
            ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.ItemsSuppliers",
                                         std::string(R"({"header": {"ERP_ItemSuppliers_Item":
                "BIRRA66", "ERP_ItemSuppliers_Supplier": ")") +
                                             supplier + R"("}})"));
        }
        ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.Items --key Item=BIRRA66",
                                     R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
            "QV_InlandDutyItems_InlandDutyType": 459014145, "QV_InlandDutyItems_InlandDutyAmount":
            0.69, "ERP_ItemsGoodsData_LotManaged": true}})"));
        ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Inventory.Documents.Lots --key Item=BIRRA66",
                                     R"({"lines": [{"Lot": "L1"}]})"));
        for (const auto& [kind, lines] :
             {std::pair{"InvoiceDiscount", R"({"Descrizione": "a", "DiscountValue": 10,
                                                "Startingdate": "2026-01-01"})"},
              std::pair{"CommDiscount", R"({"Descrizione": "d", "DiscountValue": 2,
                                             "Startingdate": "2026-01-01"})"}})
            ASSERT_NO_FATAL_FAILURE(
                Step("run Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan",
                     std::string(R"({"pages": [{"header": {"Supplier": "S2", ")") + kind +
                         R"(": true}}, {}, {}, {"grid": "WizardCommPlan", "lines": [)" + lines +
                         "]}]}"));
    }

    // A bill of BIRRA66 of lot L1: `qty` of `uom` at `price`.
    static std::string Bill(const char* supplier, const char* date, const char* uom, int qty,
                            double price) {
        return std::string(R"({"header": {"ERP_PurchaseDoc_Supplier": ")") + supplier +
               R"(", "ERP_PurchaseDoc_DocumentDate": ")" + date +
               R"(", "ERP_PurchaseDoc_Reason": "ACQ"}, "lines": [{"Item": "BIRRA66", "UoM": ")" +
               uom + R"(", "NrColliAuto": false, "Qty": )" + std::to_string(qty) +
               R"(, "UnitValue": )" + std::to_string(price) + R"(, "Lot": "L1"}]})";
    }
    std::string LastBill() const {
        return std::to_string(
            std::get<long long>(Query("SELECT MAX(PurchaseDocId) FROM ERP_PurchaseDoc")[0][0]));
    }
    // The item's month rows and its suppliers' last costs.
    CostRows Costs() const {
        CostRows rows = Query(
            "SELECT FiscalPeriod, ROUND(LastCostNet, 6), ROUND(NextLastCostNet, 6), "
            "ROUND(AverageCostNet, 6) FROM ERP_ItemsFiscalData WHERE Item = 'BIRRA66' AND "
            "FiscalYear = 2026 ORDER BY FiscalPeriod");
        for (auto& row : Query("SELECT Supplier, ROUND(LastCostNet, 6) FROM ERP_ItemSuppliers "
                               "WHERE Item = 'BIRRA66' AND Supplier IN ('S2', 'S3') ORDER BY "
                               "Supplier"))
            rows.push_back(row);
        if (m_bLots)
            for (auto& row : Query("SELECT Lot, ROUND(CostNet, 6), ROUND(CostNetNet, 6) FROM "
                                   "ERP_Lots WHERE Item = 'BIRRA66' ORDER BY Lot"))
                rows.push_back(row);
        return rows;
    }
    double Called(const char* function, const char* netNet) const {
        const ProgramRun run = Calicore("call --db " + Db() + " --date 2026-03-10 " + function +
                                        " BIRRA66 2026-03-10 " + netNet);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto at = run.output.find("\"result\":");
        return at == std::string::npos ? -1.0 : std::stod(run.output.substr(at + 9));
    }
    // `command` on the company killed before each of its commits in turn, each time on the
    // company as it was, then run whole: each killed run leaves the costs as before it or as
    // the whole run does, `after`.
    void KilledAtEveryCommit(const std::string& command, const std::string& json,
                             const CostRows& after) const {
        const CostRows before = Costs();
        const std::filesystem::path kept = folder / "before.db";
        std::filesystem::copy_file(Db(), kept, std::filesystem::copy_options::overwrite_existing);
        for (int commit = 1;; ++commit) {
            SCOPED_TRACE("killed before commit " + std::to_string(commit));
            ASSERT_LT(commit, 10);
            ProgramRun run;
            {
                const TestKillSetting kill("commit:" + std::to_string(commit));
                run = With(command, json);
            }
            if (!TestKillSetting::Killed(run.exitCode)) {
                ASSERT_EQ(run.exitCode, 0) << run.output;
                break;
            }
            // The next run finds the company as the killed one left it.
            ASSERT_EQ(On("show ERP.Items.Documents.Items --key Item=BIRRA66").exitCode, 0);
            const CostRows left = Costs();
            EXPECT_TRUE(left == before || left == after) << ::testing::PrintToString(left);
            std::filesystem::remove(Db() + "-journal");
            std::filesystem::copy_file(kept, Db(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        EXPECT_EQ(Costs(), after);
    }

    // The item's lots are among the costs compared.
    bool m_bLots = false;
};

// The same 24 bottles typed as 2 cases at 12.00 or as 24 bottles at 1.00.
struct Typed {
    const char* uom;
    int qty;
    double price;
};

class PurchaseUnitCostsScenarioTest : public PurchaseCostsScenarioTest,
                                      public ::testing::WithParamInterface<Typed> {};

// Every cost the bill stores, the cost functions called by name and the lot initialisation are
// of one bottle, however the goods were typed (a case's were 12 times a bottle's, its excise
// once).
TEST_P(PurchaseUnitCostsScenarioTest, EveryCostIsOfOneBottle) {
    const Typed& typed = GetParam();
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kBills,
                                 Bill("S2", "2026-03-10", typed.uom, typed.qty, typed.price)));
    // The average rounds the bill's value to the cent: 37.73 over 24 bottles.
    EXPECT_EQ(Costs(), (CostRows{{3LL, 1.572, 0.0, 1.572083}, {"S2", 1.572}, {"S3", 0.0}}));
    EXPECT_EQ(Query("SELECT ROUND(CostNet, 6), ROUND(CostNetNet, 6) FROM ERP_Lots WHERE "
                    "Item = 'BIRRA66'"),
              (CostRows{{1.59, 1.572}}));
    EXPECT_NEAR(Called("__CommercialPlan_CalculateLastCost", "true"), 1.572, 1e-6);
    EXPECT_NEAR(Called("__CommercialPlan_CalculateLastCost", "false"), 1.59, 1e-6);
    EXPECT_NEAR(Called("__CommercialPlan_CalculateAverageCost", "true"), 37.73 / 24, 1e-6);
    ASSERT_NO_FATAL_FAILURE(
        Step("run Calicore.DezudAreduvurodo.BatchDocuments.InizializzazioneLotti",
             R"({"header": {"Lotto": "L2", "Deposito": "SEDE"},
                                     "commands": ["GeneraLotti"], "answers": ["yes"]})"));
    EXPECT_EQ(Query("SELECT Lot, OnHandQty, ROUND(CostNetNet, 6) FROM ERP_Lots WHERE Item = "
                    "'BIRRA66'"),
              (CostRows{{"L2", 24.0, 1.572}}));
}

INSTANTIATE_TEST_SUITE_P(Units, PurchaseUnitCostsScenarioTest,
                         ::testing::Values(Typed{"CS", 2, 12.0}, Typed{"BT", 24, 1.0}),
                         [](const auto& info) { return std::string(info.param.uom); });

// A bill of 2 cases on 5 March stays (1.572 a bottle, its lot L1 1.59 and 1.572); a second, of
// 24 bottles at 1.50 on 10 March (2.013 a bottle: 1.35 less 0.027, with the excise; the lot at
// its price 2.04), is deleted, moved to S3, moved into April or its line moved to lot L3, each
// killed before every commit first. What it no longer gives is given back by the bill that
// stays: the March row's last cost 1.572 with no cost before it, the average of that bill alone
// (37.73 over 24 bottles), S2's last cost, the lot's costs; April's row is made from March's as
// it stands without the moved bill.
TEST_F(PurchaseCostsScenarioTest, APurchaseDeletedOrMovedGivesBackTheCostsItWrote) {
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Inventory.Documents.Lots --key Item=BIRRA66",
                                 R"({"lines": [{"Lot": "L3"}]})"));
    m_bLots = true;
    ASSERT_NO_FATAL_FAILURE(
        Step(std::string("doc ") + kBills, Bill("S2", "2026-03-05", "CS", 2, 12.0)));
    const CostRows kept = {{3LL, 1.572, 0.0, 1.572083},
                           {"S2", 1.572},
                           {"S3", 0.0},
                           {"L1", 1.59, 1.572},
                           {"L3", 0.0, 0.0}};
    ASSERT_EQ(Costs(), kept);
    const struct {
        const char* change;
        const char* json;
        CostRows after;
    } cases[] = {
        {"deleted", nullptr, kept},
        // Bought from S3, without a plan: 1.50 with the excise, 2.19; the average of both
        // bills (37.73 + 52.56) / 48.
        {"to S3",
         R"({"header": {"ERP_PurchaseDoc_Supplier": "S3"}})",
         {{3LL, 2.19, 1.572, 1.881042},
          {"S2", 1.572},
          {"S3", 2.19},
          {"L1", 2.19, 2.19},
          {"L3", 0.0, 0.0}}},
        // April's row is made with March's costs, the moved bill's the last.
        {"into April",
         R"({"header": {"ERP_PurchaseDoc_DocumentDate": "2026-04-10"}})",
         {{3LL, 1.572, 0.0, 1.572083},
          {4LL, 2.013, 1.572, 1.7925},
          {"S2", 2.013},
          {"S3", 0.0},
          {"L1", 2.04, 2.013},
          {"L3", 0.0, 0.0}}},
        // L1 is the first bill's again.
        {"to lot L3",
         R"({"lines": [{"row": 1, "Lot": "L3"}]})",
         {{3LL, 2.013, 1.572, 1.7925},
          {"S2", 2.013},
          {"S3", 0.0},
          {"L1", 1.59, 1.572},
          {"L3", 2.04, 2.013}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_NO_FATAL_FAILURE(
            Step(std::string("doc ") + kBills, Bill("S2", "2026-03-10", "BT", 24, 1.5)));
        ASSERT_EQ(Costs(), (CostRows{{3LL, 2.013, 1.572, 1.7925},
                                     {"S2", 2.013},
                                     {"S3", 0.0},
                                     {"L1", 2.04, 2.013},
                                     {"L3", 0.0, 0.0}}));
        const std::string second = LastBill();
        const std::string command = std::string("doc ") + kBills +
                                    " --key PurchaseDocId=" + second + (c.json ? "" : " --delete");
        ASSERT_NO_FATAL_FAILURE(KilledAtEveryCommit(command, c.json ? c.json : "{}", c.after));
        // The next case starts from the bill that stays.
        if (c.json) {
            ASSERT_NO_FATAL_FAILURE(
                Step(std::string("doc ") + kBills + " --key PurchaseDocId=" + second + " --delete",
                     "{}"));
        }
        ASSERT_EQ(Costs(), kept);
    }
}

// Two bills of one date: the one saved last gives the latest costs, as entering them in that
// order would. A bill of 2 cases (1.572 a bottle) and then one of 24 bottles at 1.50 (2.013) on
// 10 March leave the second the last; the first changed to 3 cases is saved after it, and is
// the last then: of the month's row, S2's cost and the lot's, whatever the bills' numbers.
TEST_F(PurchaseCostsScenarioTest, OfOneDateTheBillSavedLastGivesTheLatestCosts) {
    m_bLots = true;
    ASSERT_NO_FATAL_FAILURE(
        Step(std::string("doc ") + kBills, Bill("S2", "2026-03-10", "CS", 2, 12.0)));
    const std::string first = LastBill();
    ASSERT_NO_FATAL_FAILURE(
        Step(std::string("doc ") + kBills, Bill("S2", "2026-03-10", "BT", 24, 1.5)));
    ASSERT_EQ(
        Costs(),
        (CostRows{{3LL, 2.013, 1.572, 1.7925}, {"S2", 2.013}, {"S3", 0.0}, {"L1", 2.04, 2.013}}));
    // The average of both: (56.59 + 48.31) / 60 bottles.
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kBills + " --key PurchaseDocId=" + first,
                                 R"({"lines": [{"row": 1, "Qty": 3}]})"));
    EXPECT_EQ(
        Costs(),
        (CostRows{{3LL, 1.572, 2.013, 1.748333}, {"S2", 1.572}, {"S3", 0.0}, {"L1", 1.59, 1.572}}));
}

}  // namespace
