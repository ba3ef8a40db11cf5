// One scripted company through every purchase road: bills of lading, invoices, a credit note, a
// return to the supplier and an order, with pallets, excise, deposit lines and the supplier's
// plan, each entered and changed through the calicore program. Every stored row is compared with
// the dump kept beside this test, so a reshaping of the purchase hooks that changes what the
// roads store is seen at once. CALICORE_WRITE_PURCHASE_ROADS=1 writes the dump afresh.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PurchaseScenario.h"

namespace {

class PurchaseRoadsIdentityTest : public PurchaseScenario {
protected:
    static constexpr const char* kDate = "2026-03-10";
    static constexpr const char* kReturn = "ERP.Sales.Documents.ReturnToSupplier";
    static constexpr const char* kOrder = "ERP.Purchases.Documents.PurchaseOrder";

    // Entered (or with `key` changed) on the scenario's date; the run must succeed.
    void Enter(const std::string& ns, const std::string& json, const std::string& key = "") const {
        const std::filesystem::path file = folder / "road.json";
        std::ofstream(file) << json;
        const ProgramRun run =
            Calicore("doc " + ns + " --db " + Db() + " --date " + kDate + " --json '" +
                     file.string() + "'" + (key.empty() ? "" : " --key '" + key + "'"));
        ASSERT_EQ(run.exitCode, 0) << ns << "\n" << run.output;
    }

    // S1 and its CRATE, a PALLET container, BEER in cases CT of 12 bottles and pallets PAL of 10
    // cases, each unit with its container, BEER excised at 0.50 a bottle, the deposit item CAUZ,
    // the empties moving by packs and pallets, and the supplier's plan of 10 % off.
    // Entered once per build on a fresh company and copied by the cases after.
    void Company() const {
        Prepared("PurchaseRoadsIdentityTest::Company", [&] { EnterCompany(); });
    }
    void EnterCompany() const {
        ASSERT_NO_FATAL_FAILURE(Reasons({"ACQ", "CARV", "RESF"}));
        ASSERT_NO_FATAL_FAILURE(Units({"PAL"}));
        ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_PacksUoMMoviment": true,
            "QV_PurchaseDefault_PalletManagement": true,
            "QV_PurchaseDefault_AutomaticDeposit": true, "QV_PurchaseDefault_DepositItem": "CAUZ",
            "QV_PurchaseDefault_EmptyStorage": "VUOTI",
            "QV_PurchaseDefault_ContextDelivery": true, "QV_PurchaseDefault_DeliveryReason": "CARV",
            "QV_PurchaseDefault_ContextReturn": true, "QV_PurchaseDefault_ReturnReason": "RESF")"));
        Enter("ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "PALLET",
            "ERP_Item_Description": "Pedana", "ERP_Item_HasSuppliers": true}})");
        Enter("ERP.Items.Documents.ItemsSuppliers", R"({"header": {
            "ERP_ItemSuppliers_Item": "PALLET", "ERP_ItemSuppliers_Supplier": "S1",
            "QV_PurchaseEmpty_IsEmpty": true, "QV_PurchaseEmpty_DepositValue": 10,
            "QV_PurchaseEmpty_IsDeposit": true, "QV_PurchaseEmpty_IsPallet": true}})");
        Enter("ERP.Items.Documents.Items",
              R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
                  "QV_InlandDutyItems_InlandDutyAmount": 0.5},
                  "grid": "ComparableUoM",
                  "lines": [{"row": 1, "PacksQty": 1},
                            {"ComparableUoM": "PAL", "BaseUoMQty": 120, "PacksQty": 10}]})",
              "Item=BEER");
        Enter(
            "ERP.Items.Documents.ItemsSuppliers",
            R"({"grid": "42346", "lines": [{"UoM": "PAL", "Vuoto": "PALLET", "IsPallet": true}]})",
            "Item=BEER&Supplier=S1");
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
        const std::filesystem::path file = folder / "plan.json";
        std::ofstream(file) << R"({"pages": [{"header": {"Supplier": "S1",
            "InvoiceDiscount": true}}, {}, {}, {"grid": "WizardCommPlan", "lines": [
            {"Descrizione": "a", "DiscountValue": 10, "Startingdate": "2026-01-01"}]}]})";
        const ProgramRun plan =
            Calicore("run Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan --db " +
                     Db() + " --date " + kDate + " --json '" + file.string() + "'");
        ASSERT_EQ(plan.exitCode, 0) << plan.output;
    }

    // The lines of a purchase document: cases on pallets counted from the packs, bottles, and a
    // pallet count typed.
    static std::string Lines(const std::string& grid, const std::string& packs = "Packs") {
        return R"("grid": ")" + grid + R"(", "lines": [
            {"Item": "BEER", "UoM": "CT", "Qty": 23, ")" +
               packs + R"(": 23, "PacksUoM": "CT",
             "UnitValue": 10, "Pedana": "PAL"},
            {"Item": "BEER", "UoM": "BT", "Qty": 24, "UnitValue": 1},
            {"Item": "BEER", "UoM": "CT", "UnitValue": 12, "Pedana": "PAL", "Nr.Pedane": 2}]})";
    }

    // Every stored row, one a line, values printed so that a float compares by its digits; the
    // schema's revision marks, stamped with the time the company was made, and the libraries'
    // declarations kept with them are left out: they are the build's, not the roads'.
    std::string DumpText() const {
        std::ostringstream out;
        for (const auto& row : Dump()) {
            const std::string& table = std::get<std::string>(row[0]);
            if (table == "TB_DBMark" || table == "TB_RecordUses") continue;
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (i) out << '|';
                if (const auto* text = std::get_if<std::string>(&row[i]))
                    out << *text;
                else if (const auto* whole = std::get_if<long long>(&row[i]))
                    out << *whole;
                else {
                    char buffer[32];
                    std::snprintf(buffer, sizeof buffer, "%.10g", std::get<double>(row[i]));
                    out << buffer;
                }
            }
            out << '\n';
        }
        return out.str();
    }
};

TEST_F(PurchaseRoadsIdentityTest, EveryPurchaseRoadStoresWhatItStoredBefore) {
    ASSERT_NO_FATAL_FAILURE(Company());
    const std::string bill = R"({"header": {"ERP_PurchaseDoc_Supplier": "S1",
        "ERP_PurchaseDoc_Reason": "ACQ"}, )";
    ASSERT_NO_FATAL_FAILURE(Enter(kBillOfLading, bill + Lines("41119")));
    ASSERT_NO_FATAL_FAILURE(Enter(kBillOfLading, bill + Lines("41119")));
    // A bill changed: its first line's packs and its pallets counted again.
    ASSERT_NO_FATAL_FAILURE(
        Enter(kBillOfLading, R"({"grid": "41119", "lines": [{"row": 1, "Packs": 31, "Qty": 31}]})",
              "PurchaseDocId=1"));
    ASSERT_NO_FATAL_FAILURE(Enter(kInvoice, bill + Lines("41119", "NoOfPacks")));
    ASSERT_NO_FATAL_FAILURE(Enter(kCreditNote, bill + Lines("41119", "NoOfPacks")));
    ASSERT_NO_FATAL_FAILURE(Enter(kReturn, R"({"header": {"ERP_SaleDoc_CustSupp": "S1",
        "ERP_SaleDoc_InventoryReason": "RESF"}, )" +
                                               Lines("41969")));
    ASSERT_NO_FATAL_FAILURE(
        Enter(kOrder, R"({"header": {"ERP_PurchaseOrder_Supplier": "S1"}, )" + Lines("40767")));

    const std::string dump = DumpText();
    const std::filesystem::path expected = PURCHASE_ROADS_DUMP;
    if (const char* write = std::getenv("CALICORE_WRITE_PURCHASE_ROADS"); write && *write == '1') {
        std::ofstream(expected) << dump;
        GTEST_SKIP() << "written " << expected;
    }
    std::ifstream in(expected);
    ASSERT_TRUE(in) << expected;
    const std::string stored((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    // Row by row, the first few differences shown: each names its table.
    std::vector<std::string> was;
    std::vector<std::string> now;
    for (auto [text, lines] : {std::pair{&stored, &was}, std::pair{&dump, &now}}) {
        std::istringstream rows(*text);
        for (std::string row; std::getline(rows, row);) lines->push_back(row);
    }
    EXPECT_EQ(now.size(), was.size());
    int shown = 0;
    for (std::size_t i = 0; i < std::min(now.size(), was.size()) && shown < 10; ++i)
        if (now[i] != was[i]) {
            ADD_FAILURE() << "row " << i + 1 << "\n was: " << was[i] << "\n now: " << now[i];
            ++shown;
        }
}

}  // namespace
