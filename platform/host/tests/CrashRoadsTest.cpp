// Every road that writes, walked through calicore with every library loaded, killed just before
// each of its commits in turn and made to fail at each: the next command finds the whole
// company (every table) as the road leaves it whole or as it was before the road, never
// anything in between. A failed commit exits 1 with nothing stored, or 3 naming the stored
// record with what it owes finished by the next command.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "testing/CalicoreScenario.h"

using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<DbValue>>;

constexpr const char* kDate = " --date 2026-03-10";
constexpr const char* kNotes = "doc ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kLoanNote = R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
    "ERP_SaleDoc_InventoryReason": "CONSC", "ERP_SaleDocShipping_Branch": "B1"},
    "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0200"}]})";
constexpr const char* kPlanBill = R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO"},
    "lines": [{"Item": "BIRRA66", "Qty": 24, "UnitValue": 1.2}]})";
constexpr const char* kEUInvoice = R"({"header": {"ERP_PurchaseDoc_Supplier": "EU"},
    "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";
constexpr const char* kEUPlan = "run Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan";
constexpr const char* kEUPlanPages = R"({"pages": [{"header": {"Supplier": "EU",
    "InvoiceDiscount": true}}, {}, {}, {"grid": "WizardCommPlan", "lines": [
    {"Descrizione": "a", "DiscountValue": 10, "Startingdate": "2026-01-01"}]}]})";
// An invoice giving a fridge, whose advertising movement is left to the generation batch.
constexpr const char* kAdvSilentInvoice = R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
    "lines": [{"Item": "FRIGO", "Qty": 35, "SaleType": 3670016}],
    "operations": {"AdvertisingMaterial": false}})";
constexpr const char* kReturnToSupplier = "doc ERP.Sales.Documents.ReturnToSupplier";
constexpr const char* kSupplierReturn = R"({"header": {"ERP_SaleDoc_CustSupp": "S1",
    "ERP_SaleDoc_InventoryReason": "RESO"}, "grid": "41969",
    "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";
constexpr const char* kEUCommPlanPages = R"({"pages": [{"header": {"Supplier": "EU",
    "CommDiscount": true}}, {}, {}, {"grid": "WizardCommPlan", "lines": [
    {"Descrizione": "b", "DiscountValue": 3, "Startingdate": "2026-01-01"}]}]})";
constexpr const char* kBarNote = R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
    "ERP_SaleDoc_InventoryReason": "VEN"}, "lines": [{"Item": "BIRRA66", "Packs": 2}]})";
constexpr const char* kAdvInvoice = R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
    "lines": [{"Item": "FRIGO", "Qty": 35}]})";

// A command of calicore (without --db) and its JSON description, if any; "{folder}" in
// either stands for the test's folder. "write NAME" writes the description to NAME there.
struct Command {
    std::string args;
    std::string json;
};

// What is entered first, unkilled, then the road killed or failed. A batch commits each
// document on its own: stopped, it may keep the documents it finished, and run again it does
// the rest, to the whole run's company.
struct Road {
    const char* name;
    std::vector<Command> before;
    Command road;
    bool batch = false;
};

// Roads on one company: seeded by "calicore demo --seed" or made with init, then given its
// master data.
struct Group {
    const char* name;
    bool demo;
    std::vector<Command> masters;
    std::vector<Road> roads;
};

std::vector<Command> IntraEUMasters() {
    return {
        {"doc ERP.CustomersSuppliers.Documents.Suppliers", R"({"header": {
            "ERP_CustSupp_CustSupp": "EU", "ERP_CustSupp_CompanyName": "Brauerei",
            "ERP_CustSupp_NationalityClass": 7733249}})"},
        {"doc ERP.Accounting.Documents.AccountingTemplates", R"({"header": {
            "ERP_AccountingTemplates_Template": "INTRA",
            "ERP_AccountingTemplates_Description": "Acquisti intracomunitari",
            "ERP_AccountingTemplates_SecondAccount": "OWED"}})"},
        {"doc ERP.Items.Documents.Items", R"({"header": {
            "ERP_Item_Item": "DUTY", "ERP_Item_Description": "Accisa intracomunitaria",
            "ERP_Item_IsGood": false, "ERP_Item_PurchaseOffset": "EXCISE"}})"},
        {"doc ERP.Inventory.Documents.Storages", R"({"header": {
            "ERP_Storages_Storage": "VUOTI", "ERP_Storages_Description": "Vuoti"}})"},
        {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "BEER",
            "ERP_Item_Description": "Birra", "ERP_Item_BaseUoM": "BT",
            "ERP_Item_HasSuppliers": true, "ERP_Item_PurchaseOffset": "GOODS",
            "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_InlandDutyType":
            459014145, "QV_InlandDutyItems_InlandDutyAmount": 0.5,
            "QV_InlandDutyItems_Degree": 12, "QV_InlandDutyItems_Hectoliters": 0.33,
            "QV_InlandDutyItems_IFShare": 2},
            "grid": "ComparableUoM", "lines": [{"ComparableUoM": "CT", "BaseUoMQty": 12}]})"},
        {"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault", R"({"header": {
            "QV_PurchaseDefault_BaseUoMMoviment": true, "QV_PurchaseDefault_InlandDutyItem":
            "DUTY", "QV_PurchaseDefault_InlandDutyTemplate": "INTRA"}})"},
        {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
            "ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "EU"}})"},
        {"doc Calicore.QVServer.Documents.CalicoreDefault", "{}"},
    };
}

// A supplier whose beer goes in deposit crates, the returned crates moved by RESV.
std::vector<Command> ReturnMasters() {
    return {
        {"doc ERP.Inventory.Documents.InventoryReasons",
         R"({"header": {"ERP_InventoryReasons_Reason": "RESV"}})"},
        {"doc ERP.Inventory.Documents.InventoryReasons",
         R"({"header": {"ERP_InventoryReasons_Reason": "RESO"}})"},
        {"doc ERP.CustomersSuppliers.Documents.Suppliers", R"({"header": {
            "ERP_CustSupp_CustSupp": "S1", "ERP_CustSupp_CompanyName": "Birrificio"}})"},
        {"doc ERP.Inventory.Documents.Storages", R"({"header": {
            "ERP_Storages_Storage": "VUOTI", "ERP_Storages_Description": "Vuoti"}})"},
        {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "CRATE",
            "ERP_Item_Description": "Cassa", "ERP_Item_HasSuppliers": true}})"},
        {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "CAUZ",
            "ERP_Item_Description": "Cauzioni", "ERP_Item_BaseUoM": "NR"}})"},
        {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "BEER",
            "ERP_Item_Description": "Birra", "ERP_Item_BaseUoM": "BT",
            "ERP_Item_HasSuppliers": true},
            "grid": "ComparableUoM", "lines": [{"ComparableUoM": "CT", "BaseUoMQty": 12}]})"},
        {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
            "ERP_ItemSuppliers_Item": "CRATE", "ERP_ItemSuppliers_Supplier": "S1",
            "QV_PurchaseEmpty_IsEmpty": true, "QV_PurchaseEmpty_DepositValue": 2.5,
            "QV_PurchaseEmpty_IsDeposit": true}})"},
        {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
            "ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "S1"},
            "grid": "42346", "lines": [{"UoM": "CT", "Vuoto": "CRATE"}]})"},
        {"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault", R"({"header": {
            "QV_PurchaseDefault_BaseUoMMoviment": true,
            "QV_PurchaseDefault_ReturnReason": "RESV"}})"},
        {"doc Calicore.QVServer.Documents.CalicoreDefault", "{}"},
    };
}

// The administrative unit the e-AD's report of receipt is named after, and an IE801 whose
// delivery place lacks its street number (typed with the import).
std::vector<Command> EadMasters() {
    return {
        {"doc Calicore.QVTeleAccise.Documents.TeleAcciseDefault",
         R"({"header": {"QV_TeleAcciseDefault_CodeUA": "UA01"}})"},
        {"write IE801.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<IE801 xmlns="urn:publicid:-:EC:DGTAXUD:EMCS:PHASE3:IE801:V3.01"><Body><EADContainer>
 <ExciseMovementEad><AdministrativeReferenceCode>26ITAAA00000000000009</AdministrativeReferenceCode></ExciseMovementEad>
 <DeliveryPlaceTrader><TraderName>Magazzino Po</TraderName><StreetName>Via Po</StreetName><City>Torino</City></DeliveryPlaceTrader>
 <HeaderEad><SequenceNumber>1</SequenceNumber><DestinationTypeCode>8</DestinationTypeCode></HeaderEad>
 <BodyEad><BodyRecordUniqueReference>1</BodyRecordUniqueReference><ExciseProductCode>B000</ExciseProductCode><Quantity>120</Quantity></BodyEad>
</EADContainer></Body></IE801>)"},
    };
}

std::vector<Command> AdvertisingMasters() {
    return {
        {"run Calicore.QVServer.BatchDocuments.RicostruzioneVuoti", ""},
        {"doc ERP.CustomersSuppliers.Documents.Customers", R"({"header": {
            "ERP_CustSupp_CustSupp": "C001", "ERP_CustSupp_CompanyName": "Bar Centrale"}})"},
        {"doc Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory", R"({
            "header": {"QV_AdvCategory_Category": "FR", "QV_AdvCategory_Description": "Frigo",
                       "QV_AdvCategory_ValidityStartingDate": "2026-01-01"},
            "lines": [{"Fino A": 100, "Matura": 10, "Ogni": 10}, {"Fino A": 200, "Matura": 20}]})"},
        {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "FRIGO",
            "ERP_Item_Description": "Frigo vetrina", "ERP_Item_BaseUoM": "PZ",
            "ERP_Item_BasePrice": 50, "QV_AdvItems_IsAdvertising": true,
            "QV_AdvItems_Category": "FR"}})"},
    };
}

std::vector<Group> Groups() {
    const Command loanNote{kNotes, kLoanNote};
    return {
        {"DemoLoans",
         true,
         {},
         {{"loan note", {}, loanNote},
          {"loan return",
           {loanNote},
           {"doc ERP.Sales.Documents.ReturnsFromCustomer", R"({"header": {
                "ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "RESC",
                "ERP_SaleDoc_ReturnInventoryReason": "RESOC", "ERP_SaleDocShipping_Branch": "B1"},
                "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0200",
                           "ReferenceDocId": 1}]})"}},
          {"loan note deletion",
           {loanNote},
           {std::string(kNotes) + " --key SaleDocId=1 --delete", ""}},
          {"loan rebuild",
           {loanNote},
           {"run Calicore.Rizezudu.BatchDocuments.RicostruzioneRizezudu",
            R"({"header": {"Movements": true, "Contracts": true}})"}},
          {"sale wizard",
           {loanNote},
           {"run Calicore.Rizezudu.BatchDocuments.WizardRizezudu",
            R"({"pages": [{"header": {"Cliente": "BAR01", "Sede": "B1"}},
                {"grid": "RizezuduList", "lines": [{"row": 1, "Sel": true}]},
                {"header": {"Stampa": false}}]})"}}}},
        {"DemoPlanAndEmpties",
         true,
         {},
         {{"empties note", {}, {kNotes, R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                "ERP_SaleDoc_InventoryReason": "VEN"}, "lines": [{"Item": "BIRRA66", "Packs": 2}]})"}},
          {"bill of lading with a plan",
           {},
           {"doc ERP.Purchases.Documents.BillOfLading", kPlanBill}},
          {"purchase invoice with a plan",
           {},
           {"doc ERP.Purchases.Documents.Invoice", kPlanBill}}}},
        {"DemoSalesBatches",
         true,
         {},
         {{"deferred invoicing of two customers",
           {{kNotes, R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                "ERP_SaleDoc_InventoryReason": "VEN"}, "lines": [{"Item": "BIRRA66", "Packs": 2}]})"},
            {kNotes, R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02",
                "ERP_SaleDoc_InventoryReason": "VEN"}, "lines": [{"Item": "BIRRA66", "Packs": 3}]})"}},
           {"run ERP.Sales.BatchDocuments.DeferredInvoicing",
            R"({"header": {"IssuedOnly": false}})"},
           true},
          {"price-list wizard",
           {{"doc ERP.Items.Documents.Items --key Item=BIRRA66",
             R"({"grid": "10231", "lines": [{"PriceList": "L1", "Price": 1}]})"},
            {"doc ERP.Items.Documents.Items --key Item=FRIGO",
             R"({"grid": "10231", "lines": [{"PriceList": "L1", "Price": 300}]})"}},
           {"run ERP.Items.BatchDocuments.PriceListsWizard", R"({"pages": [
                {"header": {"PriceList": "L1"}}, {"header": {"Markup": 10}}]})"},
           true},
          {"end-of-year budget with its credit note",
           {{"doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
             R"({"grid": "CustomerBudget", "lines": [{"Massimale": 10, "ScontoValore": 0.1}]})"},
            {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "PREMIO",
                "ERP_Item_Description": "Premio di fine anno", "ERP_Item_BaseUoM": "NR"}})"},
            {"doc ERP.Accounting.Documents.PaymentTerms",
             R"({"header": {"ERP_PaymentTerms_Payment": "RB30"}})"},
            {"doc ERP.Accounting.Documents.AccountingTemplates",
             R"({"header": {"ERP_AccountingTemplates_Template": "NC"}})"},
            {"doc Calicore.VuvaradEzovovuzoviv.Documents.VuvaradEzovovuzovivDefault",
             R"({"header": {"QV_AgreementsDefault_ItemBudget": "PREMIO",
                "QV_AgreementsDefault_PymtTermBudget": "RB30",
                "QV_AgreementsDefault_TemplateBudget": "NC"}})"},
            {"doc ERP.Sales.Documents.Invoice", R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
                "lines": [{"Item": "BIRRA66", "Packs": 20}]})"}},
           {"run Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget",
            R"({"pages": [{"header": {"year": 2026}},
                {"grid": "BudgetBody", "lines": [{"row": 1, "Sel.": true}]},
                {"header": {"GeneraDoc": true}}]})"},
           true},
          {"cargo wizard",
           {{"doc Calicore.RovirAdAvorov.Documents.Vehicles", R"({"header": {
                "VE_Vehicles_Vehicle": "V1", "VE_Vehicles_GrossWeight": 3500,
                "VE_Vehicles_GrossVolume": 10}})"},
            {"doc ERP.Sales.Documents.SaleOrder", R"({"header": {"ERP_SalesOrder_CustSupp":
                "BAR01"}, "lines": [{"Item": "BIRRA66", "Packs": 10}]})"}},
           {"run Calicore.RovirAdAvorov.BatchDocuments.WizardCargoPlan", R"({"pages": [{},
                {"header": {"DataConsegna": "2026-03-10"}}, {"grid": "WizardCargoPlanBody",
                "lines": [{"row": 1, "Automezzo": "V1"}]}, {}, {}]})"}}}},
        // The marks a document sets on those it comes from, and the deferred invoicing that
        // strips its invoices.
        {"DemoMarks",
         true,
         {},
         {{"deferred invoicing removing the invoices' grids",
           {{kNotes, kBarNote}},
           {"run ERP.Sales.BatchDocuments.DeferredInvoicing",
            R"({"header": {"IssuedOnly": false, "RemoveProducedData": true}})"}},
          {"fulfilment note deleted",
           {{"doc ERP.Sales.Documents.SaleOrder", R"({"header": {"ERP_SalesOrder_CustSupp":
                "BAR01"}, "lines": [{"Item": "BIRRA66", "Packs": 4}]})"},
            {"run ERP.Sales.BatchDocuments.SaleOrdersFulfilment",
             R"({"header": {"Customer": "BAR01", "InventoryReason": "VEN"},
                 "lines": [{"row": 1, "Selected": true}]})"}},
           {std::string(kNotes) + " --key SaleDocId=1 --delete", ""}},
          {"invoice loaded from a note of crates alone",
           {{"doc Calicore.QVServer.Documents.DeliveryNotes", R"({"header": {
                "ERP_SaleDoc_CustSupp": "BAR01"}, "commands": [{"grid": "Vuoti",
                "lines": [{"Vuoto": "CASSA12", "ManualDeliveredQty": 2}]}]})"}},
           {"run ERP.Sales.LoadingForms.DNLoading", R"({"header": {"Customer": "BAR01",
                "Target": "Invoice"}, "lines": [{"row": 1, "Selected": true}]})"}},
          {"purchase invoice that summarised a bill deleted",
           {{"doc ERP.Purchases.Documents.BillOfLading", kPlanBill},
            {"doc ERP.Purchases.Documents.Invoice", R"({"header": {
                "ERP_PurchaseDoc_Supplier": "BIRRIFICIO"}, "load": {"finder":
                "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading", "documents": [1]}})"}},
           {"doc ERP.Purchases.Documents.Invoice --key PurchaseDocId=2 --delete", ""}}}},
        {"ReturnToSupplier",
         false,
         ReturnMasters(),
         {{"return to supplier", {}, {kReturnToSupplier, kSupplierReturn}},
          {"return to supplier deleted",
           {{kReturnToSupplier, kSupplierReturn}},
           {std::string(kReturnToSupplier) + " --key SaleDocId=1 --delete", ""}}}},
        {"IntraEUSupplier",
         false,
         IntraEUMasters(),
         {{"intra-EU purchase invoice", {}, {"doc ERP.Purchases.Documents.Invoice", kEUInvoice}},
          {"plan wizard", {}, {kEUPlan, kEUPlanPages}},
          {"intra-EU purchase invoice with a plan",
           {{kEUPlan, kEUPlanPages}},
           {"doc ERP.Purchases.Documents.Invoice", kEUInvoice}},
          {"plan copy",
           {{kEUPlan, kEUPlanPages}},
           {"run Calicore.DezudAreduvurodo.BatchDocuments.CopiaPiano",
            R"({"header": {"PlanDate": "2026-03-10", "DaData": "2027-01-01"}})"}},
          {"plan re-valuation",
           {{"doc ERP.Purchases.Documents.Invoice", kEUInvoice}, {kEUPlan, kEUCommPlanPages}},
           {"run Calicore.DezudAreduvurodo.BatchDocuments.ModificaScontoCommerciale",
            R"({"header": {"Fornitore": "EU", "DaData": "2026-03-01", "AData": "2026-03-31"}})"}}}},
        {"Ead",
         false,
         EadMasters(),
         {{"ead import",
           {},
           {"ead import --file '{folder}/IE801.xml'",
            R"({"header": {"DAA_Destinazione_NrCivicoDestinazione": "7"}})"}}}},
        {"Advertising",
         false,
         AdvertisingMasters(),
         {{"sales invoice with advertising", {}, {"doc ERP.Sales.Documents.Invoice", kAdvInvoice}},
          {"sales invoice with advertising deleted",
           {{"doc ERP.Sales.Documents.Invoice", kAdvInvoice}},
           {"doc ERP.Sales.Documents.Invoice --key SaleDocId=1 --delete", ""}},
          {"advertising batch",
           {{"doc ERP.Sales.Documents.Invoice", kAdvSilentInvoice},
            {"doc ERP.Sales.Documents.Invoice", kAdvSilentInvoice}},
           {"run Calicore.VuvaradEzovovuzoviv.BatchDocuments.GeneraMovimentiPubblicita",
            R"({"header": {"StartDate": "2026-03-01", "Endingdate": "2026-03-31"}})"},
           true}}},
    };
}

class CrashRoadsTest : public CalicoreScenario, public ::testing::WithParamInterface<Group> {
protected:
    CrashRoadsTest() : CalicoreScenario("crash-roads-") {}

    fs::path File(const std::string& name) const { return folder / (name + ".db"); }
    std::string InFolder(std::string text) const {
        const std::string mark = "{folder}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), folder.string());
        return text;
    }
    ProgramRun On(const fs::path& db, const Command& command) const {
        std::string args = InFolder(command.args) + " --db '" + db.string() + "'" + kDate;
        if (!command.json.empty()) {
            const fs::path file = folder / "step.json";
            std::ofstream(file) << InFolder(command.json);
            args += " --json '" + file.string() + "'";
        }
        return Calicore(args);
    }
    void Enter(const fs::path& db, const std::vector<Command>& commands) const {
        for (const Command& command : commands) {
            if (command.args.rfind("write ", 0) == 0) {
                std::ofstream(folder / command.args.substr(6)) << command.json;
                continue;
            }
            const ProgramRun run = On(db, command);
            ASSERT_EQ(run.exitCode, 0) << command.args << "\n" << run.output;
        }
    }
    // The command that follows a stopped one: it finishes what the stopped one owes.
    ProgramRun Next(const fs::path& db) const { return On(db, {"init", ""}); }
    // A killed program's journal beside the copy would be read into it.
    static void CopyTo(const fs::path& from, const fs::path& to) {
        for (const char* journal : {"-wal", "-shm", "-journal"}) fs::remove(to.string() + journal);
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    }
    // The rows of one company the other lacks, a few of each side; empty when they match.
    static std::string Difference(const Rows& found, const Rows& expected) {
        const auto lines = [](const Rows& rows) {
            std::vector<std::string> all;
            for (const auto& row : rows) {
                std::string line;
                for (const DbValue& value : row)
                    line += std::visit(
                                [](const auto& v) {
                                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>,
                                                                 std::string>)
                                        return v;
                                    else
                                        return std::to_string(v);
                                },
                                value) +
                            "|";
                all.push_back(std::move(line));
            }
            std::sort(all.begin(), all.end());
            return all;
        };
        const std::vector<std::string> a = lines(found), b = lines(expected);
        std::vector<std::string> extra, missing;
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(extra));
        std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(missing));
        std::string text;
        for (size_t i = 0; i < extra.size() && i < 8; ++i) text += "  + " + extra[i] + "\n";
        for (size_t i = 0; i < missing.size() && i < 8; ++i) text += "  - " + missing[i] + "\n";
        return text;
    }
    // The time of day a run stamps (a repriced row's change) differs between any two runs:
    // the date alone is compared.
    static Rows DumpOf(const fs::path& db) {
        SqlConnection company;
        company.Open(db.string(), false);
        Rows rows = Dump(company);
        static const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
        for (auto& row : rows)
            for (DbValue& value : row)
                if (auto* text = std::get_if<std::string>(&value);
                    text && std::regex_match(*text, stamp))
                    text->replace(11, 8, "--:--:--");
        return rows;
    }
    // `point` ("commit" or "commitfail") at each of the road's commits in turn, on a copy of
    // `before`; the number of commits it was stopped at.
    int Stop(const Road& road, const std::string& point, const fs::path& before,
             const Rows& unchanged, const Rows& whole) const {
        int stopped = 0;
        for (int n = 1; n <= 12; ++n) {
            const std::string setting = point + ":" + std::to_string(n);
            SCOPED_TRACE(setting);
            const fs::path db = File("stopped");
            CopyTo(before, db);
            setenv("CALICORE_TEST_KILL", setting.c_str(), 1);
            const ProgramRun run = On(db, road.road);
            unsetenv("CALICORE_TEST_KILL");
            if (run.exitCode == 0) break;
            ++stopped;
            bool stored = false;
            if (point == "commit") {
                EXPECT_TRUE(run.exitCode == -1 || run.exitCode == 137) << run.output;
            } else if (run.exitCode == 1) {
                EXPECT_EQ(Difference(DumpOf(db), unchanged), "")
                    << "a failed commit stores nothing\n"
                    << run.output;
            } else {
                EXPECT_EQ(run.exitCode, 3) << run.output;
                // A document names its stored record, a run what it stored.
                EXPECT_THAT(run.output, HasSubstr(road.road.args.rfind("run ", 0) == 0
                                                      ? "the run stored changes"
                                                      : "(the record is "))
                    << "what is stored is named";
                stored = true;
            }
            const ProgramRun next = Next(db);
            EXPECT_EQ(next.exitCode, 0) << next.output;
            EXPECT_THAT(next.output, ::testing::Not(HasSubstr("still due"))) << next.output;
            const Rows after = DumpOf(db);
            if (road.batch && after != unchanged && after != whole) {
                // Some documents finished, never a half-written one: the run again completes
                // the rest as the whole run does.
                const ProgramRun again = On(db, road.road);
                EXPECT_EQ(again.exitCode, 0) << again.output;
                EXPECT_EQ(Next(db).exitCode, 0);
                EXPECT_EQ(Difference(DumpOf(db), whole), "")
                    << "a stopped batch run again ends as the whole run\n"
                    << run.output;
            } else if (stored) {
                EXPECT_EQ(Difference(after, whole), "") << "what was owed is finished";
            } else if (after != unchanged) {
                EXPECT_EQ(Difference(after, whole), "")
                    << "the company is left between before and after the road; against before:\n"
                    << Difference(after, unchanged) << run.output;
            }
        }
        return stopped;
    }
};

TEST_P(CrashRoadsTest, EveryRoadIsAllOrNothingWhereverItStops) {
    const Group& group = GetParam();
    const fs::path seed = File("seed");
    CopyTo(Db(), seed);
    if (group.demo) {
        ASSERT_NO_FATAL_FAILURE(Enter(seed, {{"demo --seed", ""}}));
    }
    ASSERT_NO_FATAL_FAILURE(Enter(seed, group.masters));
    for (const Road& road : group.roads) {
        SCOPED_TRACE(road.name);
        const fs::path before = File("before");
        CopyTo(seed, before);
        ASSERT_NO_FATAL_FAILURE(Enter(before, road.before));
        ASSERT_EQ(Next(before).exitCode, 0);
        const Rows unchanged = DumpOf(before);
        const fs::path walked = File("whole");
        CopyTo(before, walked);
        ASSERT_NO_FATAL_FAILURE(Enter(walked, {road.road}));
        ASSERT_EQ(Next(walked).exitCode, 0);
        const Rows whole = DumpOf(walked);
        ASSERT_NE(whole, unchanged) << "the road writes";
        EXPECT_GE(Stop(road, "commit", before, unchanged, whole), 1);
        EXPECT_GE(Stop(road, "commitfail", before, unchanged, whole), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, CrashRoadsTest, ::testing::ValuesIn(Groups()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
