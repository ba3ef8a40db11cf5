// The supplier empties balances as the report engine reaches them: documents entered with
// "calicore doc" on a fresh company, then each balance called by name with "calicore call".
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PurchaseScenario.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kStorage = R"(, "QV_PurchaseDefault_EmptyStorage": "VUOTI")";
constexpr const char* kGrid = "__CDGrigliaVuotiAcq_RapportoVuotiAcq";
constexpr const char* kGridPlus = "__CDGrigliaVuotiAcq_RapportoVuotiPlusAcq";
constexpr const char* kInStorage = "__CDGrigliaVuotiAcq_RapportoVuotiInDepositoAcq";
constexpr const char* kWithHistory = "__CDGrigliaVuotiAcq_RapportoVuotiConStoricoAcq";

// Five crates of the goods at the master's deposit value 2.5, two more typed at 3.
constexpr const char* kTwoValues = R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
    "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}],
    "commands": [{"grid": "42357",
                  "lines": [{"Vuoto": "CRATE", "ManualDeliveredQty": 2, "Val.Cauzionale": 3}]}]})";

class CalicoreBalancesScenarioTest : public PurchaseScenario {
protected:
    // Each function's outputs as given: values a caller must get back on a false answer.
    static Json Given(const std::string& function) {
        if (function == kGrid)
            return {{"container", "x"}, {"delivered", 1.0},    {"returned", 2.0},
                    {"balance", 4.0},   {"depositValue", 5.0}, {"marketListValue", 6.0}};
        if (function == kGridPlus)
            return {{"container", "x"},      {"description", "y"}, {"delivered", 1.0},
                    {"returned", 2.0},       {"balance", 4.0},     {"depositValue", 5.0},
                    {"marketListValue", 6.0}};
        if (function == kInStorage)
            return {{"container", "x"}, {"description", "y"}, {"initial", 1.0},
                    {"received", 2.0},  {"issued", 3.0},      {"balance", 4.0}};
        return {{"container", "x"},      {"description", "y"}, {"initial", 1.0},
                {"received", 2.0},       {"issued", 3.0},      {"docDelivered", 5.0},
                {"docReturned", 6.0},    {"balance", 7.0},     {"depositValue", 8.0},
                {"marketListValue", 9.0}};
    }
    static std::string Arguments(const std::string& function) {
        if (function == kGrid) return "x 1 2 4 5 6";
        if (function == kGridPlus) return "x y 1 2 4 5 6";
        if (function == kInStorage) return "x y 1 2 3 4";
        return "x y 1 2 3 5 6 7 8 9";
    }
    ProgramRun Call(const std::string& key, const std::string& function, int row,
                    const char* ns = kInvoice) const {
        return Calicore("call --db " + Db() + " --doc " + ns + " --key " + key + " " + function +
                        " " + std::to_string(row) + " " + Arguments(function));
    }
    Json Answer(const std::string& function, int row, const char* ns = kInvoice) const {
        const ProgramRun run = Call("PurchaseDocId=1", function, row, ns);
        EXPECT_EQ(run.exitCode, 0) << function << run.output;
        return run.exitCode == 0 ? Json::parse(run.output) : Json();
    }
    void Entered(const char* ns, const std::string& json) const {
        ASSERT_NO_FATAL_FAILURE(MasterData("2.5", kStorage));
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
        const ProgramRun run = Doc(ns, json);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // The supplier holds 5 crates in the empties storage, received with a bill of lading
    // whose reason ACQ posts its containers by the delivery reason CARV; then the invoice of
    // kTwoValues, whose grid posts nothing.
    void StockedAndInvoiced() const {
        ASSERT_NO_FATAL_FAILURE(Reasons({"ACQ", "CARV"}));
        ASSERT_NO_FATAL_FAILURE(MasterData("2.5", std::string(kStorage) + R"(,
            "QV_PurchaseDefault_ContextDelivery": true,
            "QV_PurchaseDefault_DeliveryReason": "CARV")"));
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
        const ProgramRun storage = Doc("ERP.Inventory.Documents.Storages", R"({
            "header": {"ERP_Storages_Storage": "SEDE", "ERP_Storages_Description": "Sede"}})");
        ASSERT_EQ(storage.exitCode, 0) << storage.output;
        const std::filesystem::path file = folder / "reason.json";
        std::ofstream(file) << R"({"header": {
            "ERP_InventoryReasons_Phase1ReceivedAction": 6291457,
            "ERP_InventoryReasons_StoragePhase1": "VUOTI",
            "ERP_InventoryReasons_SpecificatorTypePhase1": 6750209,
            "ERP_InventoryReasons_SpecificatorPhase1": "S1"}})";
        const ProgramRun reason =
            Calicore("doc ERP.Inventory.Documents.InventoryReasons --db " + Db() +
                     " --key Reason=CARV --json '" + file.string() + "'");
        ASSERT_EQ(reason.exitCode, 0) << reason.output;
        ProgramRun run = Doc(kBillOfLading, R"({
            "header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_Reason": "ACQ"},
            "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc(kInvoice, kTwoValues);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_EQ(Query("SELECT DeliveredQty FROM ERP_ItemsStorageQty WHERE Item = 'CRATE' "
                        "AND Storage = 'VUOTI' ORDER BY FiscalYear, FiscalPeriod LIMIT 1"),
                  (Rows{{5.0}}));
    }
    // The grid rows of the invoice (document 2): a row and its delivered crates and deposit.
    struct GridCase {
        int row;
        double delivered;
        double deposit;
    };
    static std::vector<GridCase> TwoValuesRows() {
        return {{-1, 5, 2.5}, {0, 5, 2.5}, {1, 5, 2.5}, {2, 2, 3}};
    }
    void ExpectGridRows(const std::string& key, double balance) const {
        for (const GridCase& c : TwoValuesRows()) {
            const ProgramRun run = Call(key, kGrid, c.row);
            ASSERT_EQ(run.exitCode, 0) << run.output;
            const Json grid = Json::parse(run.output);
            EXPECT_EQ(grid["result"], true) << c.row;
            EXPECT_EQ(grid["outputs"], (Json{{"container", "CRATE"},
                                             {"delivered", c.delivered},
                                             {"returned", 0.0},
                                             {"balance", balance},
                                             {"depositValue", c.deposit},
                                             {"marketListValue", 0.0}}))
                << c.row;
            const ProgramRun plusRun = Call(key, kGridPlus, c.row);
            ASSERT_EQ(plusRun.exitCode, 0) << plusRun.output;
            const Json plus = Json::parse(plusRun.output);
            EXPECT_EQ(plus["result"], true) << c.row;
            EXPECT_EQ(plus["outputs"]["description"], "Cassa");
            EXPECT_EQ(plus["outputs"]["delivered"], c.delivered);
            EXPECT_EQ(plus["outputs"]["balance"], balance);
            EXPECT_EQ(plus["outputs"]["depositValue"], c.deposit);
        }
    }
};

TEST_F(CalicoreBalancesScenarioTest, TheGridListsOneContainerAtTwoValuesAsTwoRows) {
    ASSERT_NO_FATAL_FAILURE(StockedAndInvoiced());
    // Two rows of the one container, each with its own sums and both with its balance.
    ASSERT_NO_FATAL_FAILURE(ExpectGridRows("PurchaseDocId=2", 5.0));
    for (const char* function : {kGrid, kGridPlus}) {
        // The row numbers a 16-bit row would wrap back to the first row are past the end too.
        for (const int row : {3, 32768, 65537}) {
            const ProgramRun run = Call("PurchaseDocId=2", function, row);
            ASSERT_EQ(run.exitCode, 0) << run.output;
            const Json past = Json::parse(run.output);
            EXPECT_EQ(past["result"], false) << function << row;
            EXPECT_EQ(past["outputs"], Given(function)) << function << row;
        }
    }
}

// The parameters moved the empties to a storage that holds no row of the supplier's crates:
// the rows stand, with a balance of 0.
TEST_F(CalicoreBalancesScenarioTest, AContainerWithoutAStorageRowHasABalanceOfZero) {
    ASSERT_NO_FATAL_FAILURE(StockedAndInvoiced());
    const std::filesystem::path file = folder / "parameters.json";
    std::ofstream(file) << R"({"header": {"QV_PurchaseDefault_EmptyStorage": "SEDE"}})";
    const ProgramRun run = Calicore(std::string("doc ") + kParameters + " --db " + Db() +
                                    " --key Default_Id=1 --json '" + file.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NO_FATAL_FAILURE(ExpectGridRows("PurchaseDocId=2", 0.0));
}

// The storage rows list the supplier's container that stands in the empties storage (the 5
// crates the bill received), with the invoice's own totals beside it.
TEST_F(CalicoreBalancesScenarioTest, TheStorageRowsListTheSupplierContainerWithTheDocumentTotals) {
    ASSERT_NO_FATAL_FAILURE(StockedAndInvoiced());
    const auto answer = [this](const char* function, int row) {
        const ProgramRun run = Call("PurchaseDocId=2", function, row);
        EXPECT_EQ(run.exitCode, 0) << function << run.output;
        return run.exitCode == 0 ? Json::parse(run.output) : Json();
    };
    const Json stored = answer(kInStorage, 1);
    EXPECT_EQ(stored["result"], true);
    EXPECT_EQ(stored["outputs"], (Json{{"container", "CRATE"},
                                       {"description", "Cassa"},
                                       {"initial", 0.0},
                                       {"received", 5.0},
                                       {"issued", 0.0},
                                       {"balance", 5.0}}));
    // Both grid rows add up; the last row's values win over the master's.
    const Json history = answer(kWithHistory, 0);
    EXPECT_EQ(history["result"], true);
    EXPECT_EQ(history["outputs"], (Json{{"container", "CRATE"},
                                        {"description", "Cassa"},
                                        {"initial", 0.0},
                                        {"received", 5.0},
                                        {"issued", 0.0},
                                        {"docDelivered", 7.0},
                                        {"docReturned", 0.0},
                                        {"balance", 5.0},
                                        {"depositValue", 3.0},
                                        {"marketListValue", 0.0}}));
    for (const char* function : {kInStorage, kWithHistory}) {
        const Json past = answer(function, 2);
        EXPECT_EQ(past["result"], false) << function;
        EXPECT_EQ(past["outputs"], Given(function)) << function;
    }
}

// A bill whose containers post nothing leaves the supplier no storage row that would hold
// nothing: the storage rows list no container.
TEST_F(CalicoreBalancesScenarioTest, ContainersThatPostNothingListNoStorageRow) {
    ASSERT_NO_FATAL_FAILURE(Entered(kInvoice, kTwoValues));
    for (const char* function : {kInStorage, kWithHistory}) {
        const Json first = Answer(function, 0);
        EXPECT_EQ(first["result"], false) << function;
        EXPECT_EQ(first["outputs"], Given(function)) << function;
    }
}

TEST_F(CalicoreBalancesScenarioTest, ABillWithoutGridRowsAnswersFalseWithEveryOutputAsGiven) {
    // Goods the supplier ships in no crate: the bill has no grid rows and the supplier no
    // storage row.
    ASSERT_NO_FATAL_FAILURE(Entered("ERP.Items.Documents.Items", R"({
        "header": {"ERP_Item_Item": "WATER", "ERP_Item_Description": "Acqua",
                   "ERP_Item_BaseUoM": "BT"}})"));
    const ProgramRun bill = Doc(kBillOfLading, R"({
        "header": {"ERP_PurchaseDoc_Supplier": "S1"}, "grid": "41119",
        "lines": [{"Item": "WATER", "UoM": "BT", "Qty": 5, "UnitValue": 1}]})");
    ASSERT_EQ(bill.exitCode, 0) << bill.output;
    ASSERT_EQ(Count("QV_PurchaseEmptyMovDetail"), 0);
    for (const char* function : {kGrid, kGridPlus, kInStorage, kWithHistory}) {
        for (const int row : {0, 1}) {
            const Json answer = Answer(function, row, kBillOfLading);
            EXPECT_EQ(answer["result"], false) << function;
            EXPECT_EQ(answer["outputs"], Given(function)) << function;
        }
    }
}

TEST_F(CalicoreBalancesScenarioTest, ADocumentWithoutThePurchaseGridIsNoContext) {
    ASSERT_NO_FATAL_FAILURE(Entered(kInvoice, kTwoValues));
    for (const char* function : {kGrid, kGridPlus, kInStorage, kWithHistory}) {
        const ProgramRun run =
            Call("CustSupp=S1", function, 1, "ERP.CustomersSuppliers.Documents.Suppliers");
        EXPECT_EQ(run.exitCode, 1) << function << run.output;
        EXPECT_THAT(run.output, ::testing::HasSubstr("Invalid context object: CDGrigliaVuotiAcq"));
    }
}

}  // namespace
