// What the plan refuses, on every road that writes it, through the host program: each case on a
// fresh company of its own, refused with exit 1 and its reason, the company left as it was.
// The demo company keeps the fiscal year of its date and BIRRIFICIO's plan of that year on
// BIRRA66 (10% on the invoice, 0.50 administrative, 2% commercial); the plan company keeps no
// fiscal year, so works by calendar year, and has S1's plan of 2025 written with the wizard.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"
#include "testing/CompanyRows.h"

using ::testing::HasSubstr;

namespace {

class PlanRefusalsScenarioTest : public CalicoreScenario {
protected:
    PlanRefusalsScenarioTest() : CalicoreScenario("tradepurchaseshooks-refusals-") {}

    enum class Company { Demo, Plan };

    static constexpr const char* kCopy = "Calicore.DezudAreduvurodo.BatchDocuments.CopiaPiano";
    static constexpr const char* kBill = "ERP.Purchases.Documents.BillOfLading";

    CalicoreRun Command(const std::string& command, const std::string& ns, const std::string& json,
                        const std::string& date) const {
        const std::filesystem::path file = folder / "input.json";
        std::ofstream(file) << json;
        return Calicore(command + " " + ns + " --db " + Db() + " --date " + date + " --json '" +
                        file.string() + "'");
    }
    // A company of its own in `folder`, made anew: each kind made once by the test, then copied.
    void Fresh(Company company) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::filesystem::path made = Made(company);
        if (std::filesystem::exists(made)) {
            CompanyRows::Copy(made, Db());
            return;
        }
        ASSERT_NO_FATAL_FAILURE(Make(company));
        std::filesystem::create_directories(made.parent_path());
        CompanyRows::Copy(Db(), made);
    }
    std::filesystem::path Made(Company company) const {
        return std::filesystem::path(folder.string() + "-made") /
               (company == Company::Demo ? "demo.db" : "plan.db");
    }
    void TearDown() override {
        std::filesystem::remove_all(folder.string() + "-made");
        CalicoreScenario::TearDown();
    }
    void Make(Company company) {
        if (company == Company::Demo) {
            const CalicoreRun demo = Calicore("demo --db " + Db() + " --date 2026-03-10");
            ASSERT_EQ(demo.exitCode, 0) << demo.output;
            return;
        }
        ASSERT_EQ(Calicore("init --db " + Db()).exitCode, 0);
        for (const auto& [ns, json] :
             {std::pair{"ERP.CustomersSuppliers.Documents.Suppliers",
                        R"({"header": {"ERP_CustSupp_CustSupp": "S1"}})"},
              std::pair{"ERP.CustomersSuppliers.Documents.Suppliers",
                        R"({"header": {"ERP_CustSupp_CustSupp": "S0"}})"},
              std::pair{"ERP.Items.Documents.Items",
                        R"({"header": {"ERP_Item_Item": "A1", "ERP_Item_HasSuppliers": true}})"},
              std::pair{"ERP.Items.Documents.ItemsSuppliers",
                        R"({"header": {"ERP_ItemSuppliers_Item": "A1",
                                       "ERP_ItemSuppliers_Supplier": "S1"}})"}})
            ASSERT_EQ(Doc(ns, json).exitCode, 0) << ns;
        const CalicoreRun plan =
            Command("run", "Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan",
                    R"({"pages": [{"header": {"Supplier": "S1", "InvoiceDiscount": true}}, {}, {},
                          {"grid": "WizardCommPlan", "lines": [{"Descrizione": "a",
                           "DiscountValue": 10, "Startingdate": "2025-01-01"}]}]})",
                    "2025-03-01");
        ASSERT_EQ(plan.exitCode, 0) << plan.output;
    }
    // A bill of lading from BIRRIFICIO, BIRRA66 at 2.00, whose invoice string is edited in the
    // pop-up with `rows` before "Aggiorna Sconto".
    static std::string BillWithPopup(const std::string& rows) {
        return R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO"},
                   "lines": [{"Item": "BIRRA66", "Qty": 24, "UnitValue": 2,
                              "dblclick": "InvoiceDiscount"}],
                   "commands": [{"grid": "PurchaseDiscounts", "lines": [)" +
               rows + R"(]}, "AggiornaSconto"]})";
    }
};

TEST_F(PlanRefusalsScenarioTest, EachRoadRefusesWhatThePlanMayNotHoldAndStoresNothing) {
    const struct {
        const char* name;
        Company company;
        const char* command;
        const char* ns;
        std::string json;
        const char* date;
        const char* reason;
    } cases[] = {
        // Without the refusal the copy stores S1's line of 2026 dead from its start.
        {"the copy's new period ends before it starts", Company::Plan, "run", kCopy,
         R"({"header": {"PlanDate": "2025-06-15", "DaData": "2026-02-01",
                        "AData": "2026-01-01"}})",
         "2026-01-10", "AData: la nuova data fine validità precede la nuova data inizio validità"},
        // The demo company keeps 2026 alone: 2027 is a year no document can be dated in.
        {"the copy's new start in no fiscal year", Company::Demo, "run", kCopy,
         R"({"header": {"PlanDate": "2026-06-15", "DaData": "2027-02-01"}})", "2026-03-10",
         "DaData: la data 01/02/2027 non cade in nessun esercizio dell'azienda"},
        // The demo company keeps 2026 alone: no line of 2025 is there to be copied.
        {"the copy's plan date in no fiscal year", Company::Demo, "run", kCopy,
         R"({"header": {"PlanDate": "2025-06-15", "DaData": "2026-02-01"}})", "2026-03-10",
         "PlanDate: la data 15/06/2025 non cade in nessun esercizio dell'azienda"},
        // No supplier lies from S1 to S0: the run would copy nothing and say it was done.
        {"the copy's supplier range reversed", Company::Plan, "run", kCopy,
         R"({"header": {"PlanDate": "2025-06-15", "DaData": "2026-02-01", "SuppSel": true,
                        "FromSupp": "S1", "ToSupp": "S0"}})",
         "2026-01-10", "ToSupp: il fornitore finale S0 precede il fornitore iniziale S1"},
        // Every line S1 holds at the plan date is in the year of the new start already.
        {"a copy that finds nothing to copy", Company::Plan, "run", kCopy,
         R"({"header": {"PlanDate": "2025-06-15", "DaData": "2025-07-01"}})", "2026-01-10",
         "Nessuna riga del piano da copiare"},
        // A line of 2025 valid from 2026 would never apply: the plan of 2025 prices 2025 alone.
        {"a wizard line starting after its plan's year", Company::Plan, "run",
         "Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan",
         R"({"pages": [{"header": {"Supplier": "S1", "CommDiscount": true}}, {}, {},
              {"grid": "WizardCommPlan", "lines": [{"Descrizione": "b", "DiscountValue": 5,
               "Startingdate": "2026-01-01"}]}]})",
         "2025-03-01", "Startingdate: l'inizio validità 01/01/2026 è oltre l'anno 2025 del piano"},
        {"a supplier tab line ending before its plan's year", Company::Plan, "doc",
         "ERP.CustomersSuppliers.Documents.Suppliers",
         R"({"header": {"ERP_CustSupp_CustSupp": "S9"}, "grid": "SuppCommDiscounts",
             "lines": [{"Descrizione": "x", "DiscountValue": 1, "Startingdate": "2024-01-01",
                        "Endingdate": "2024-12-31"}]})",
         "2025-05-02", "Endingdate: la fine validità 31/12/2024 precede l'anno 2025 del piano"},
        {"an item-supplier tab line starting after its plan's year", Company::Plan, "doc",
         "ERP.Items.Documents.ItemsSuppliers --key 'Item=A1&Supplier=S1'",
         R"({"grid": "ItemSuppDiscounts",
             "lines": [{"Descrizione": "x", "DiscountValue": 1, "Startingdate": "2026-02-01"}]})",
         "2025-05-02", "Startingdate: l'inizio validità 01/02/2026 è oltre l'anno 2025 del piano"},
        {"a pop-up percentage above 100", Company::Demo, "doc", kBill,
         BillWithPopup(R"({"row": 1, "DiscountValue": 150})"), "2026-03-10",
         "DiscountValue: una percentuale di sconto va da 0 a 100"},
        // Below nothing, either kind: the plan line's declared range, as it is typed.
        {"a negative pop-up percentage", Company::Demo, "doc", kBill,
         BillWithPopup(R"({"row": 1, "DiscountValue": -500})"), "2026-03-10",
         "column \"DiscountValue\": it takes a number of at least 0"},
        {"a pop-up row turned into a percentage above 100", Company::Demo, "doc", kBill,
         BillWithPopup(R"({"row": 1, "DiscountType": 459800576, "DiscountValue": 150},
                          {"row": 1, "DiscountType": 459800577})"),
         "2026-03-10", "DiscountValue: una percentuale di sconto va da 0 a 100"},
        {"a negative pop-up amount", Company::Demo, "doc", kBill,
         BillWithPopup(R"({"row": 1, "DiscountType": 459800576, "DiscountValue": -1})"),
         "2026-03-10", "column \"DiscountValue\": it takes a number of at least 0"},
        // 2.00 less 5.00: the save names the line.
        {"an amount discount above the price", Company::Demo, "doc", kBill,
         BillWithPopup(R"({"row": 1, "DiscountType": 459800576, "DiscountValue": 5})"),
         "2026-03-10",
         "Riga 1: gli sconti portano il prezzo netto dell'articolo BIRRA66 sotto zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Fresh(c.company));
        const auto before = Dump();
        const CalicoreRun run = Command(c.command, c.ns, c.json, c.date);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.reason));
        EXPECT_EQ(Dump(), before);
    }
}

// The same amount discount within the price is stored: 2.00 less 1.50, then 0.50
// administratively, leaves 0 a bottle, which is no negative price.
TEST_F(PlanRefusalsScenarioTest, AnAmountDiscountUpToThePriceIsStored) {
    ASSERT_NO_FATAL_FAILURE(Fresh(Company::Demo));
    const CalicoreRun run =
        Command("doc", kBill,
                BillWithPopup(R"({"row": 1, "DiscountType": 459800576, "DiscountValue": 1.5})"),
                "2026-03-10");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT InvoiceDiscount, ROUND(PurchasePrice, 6), LineAmount FROM "
                    "ERP_PurchaseDocDetail WHERE Supplier = 'BIRRIFICIO' AND UnitValue = 2"),
              (std::vector<std::vector<DbValue>>{{"e1.500", 0.0, 0.0}}));
}

// A line without quantity is charged nothing, as without the plan: its packs do not drive the
// quantity while the purchase parameters leave packs off.
TEST_F(PlanRefusalsScenarioTest, APurchaseLineWithoutQuantityIsChargedNothing) {
    ASSERT_NO_FATAL_FAILURE(Fresh(Company::Demo));
    const CalicoreRun run = Command("doc", "ERP.Purchases.Documents.Invoice",
                                    R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO"},
            "lines": [{"Item": "BIRRA66", "NoOfPacks": 2, "UnitValue": 1.2}]})",
                                    "2026-03-10");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT d.Qty, ROUND(d.PurchasePrice, 6), d.LineAmount, a.CreditNoteDiscount "
                    "FROM ERP_PurchaseDocDetail d JOIN QV_PurchaseAdminDiscounts a ON "
                    "a.DocumentId = d.PurchaseDocId WHERE d.DocumentType = 9830401"),
              (std::vector<std::vector<DbValue>>{{0.0, 0.58, 0.0, 0.0}}));
}

}  // namespace
