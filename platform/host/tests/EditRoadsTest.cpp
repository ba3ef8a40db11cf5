// The second write of every document that posts or writes rows elsewhere, walked through
// calicore with every library loaded: a document entered as A and then changed into B leaves
// the whole company as entering B would have, and A entered and deleted as if it had never
// been; the change killed just before any of its commits leaves, once the next command has
// run, the company of A or the company of B, nothing in between.
//
// Companies are compared table by table, each table's rows as a multiset, without the
// columns that say nothing of what a document gives (see LeftOut): a surrogate id is handed
// out by a counter that a changed or deleted row has moved on; a document number is drawn from
// a counter that a deleted document does not give back; and a run's clock stamps its time of
// day on the rows it writes (the date alone is compared).
#include <gmock/gmock.h>

#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "RoadCompanies.h"
#include "testing/CompanyFilesScenario.h"
#include "testing/CompanyRows.h"
#include "testing/TestKillSetting.h"

// Named apart from the file-local names of the other road tests built into the same unit.
namespace edit_roads {

namespace fs = std::filesystem;
using Rows = CompanyRows::Rows;
using Command = CompanyFilesScenario::Command;

// Which comparison an intended difference applies to.
enum class Compared { Change, Deletion, Both };

// A difference a case intends: `column` of `table` (every column of it when null) is left out
// of the comparison `on`, for the reason `why` gives.
struct Allowed {
    const char* table;
    const char* column;
    const char* why;
    Compared on = Compared::Both;
};

// What the deletion of A is expected to do.
enum class Deletion { Removes, Refused };

// A company: seeded by "calicore demo --seed" or made with init, then given its master data.
struct Company {
    bool demo;
    std::vector<Command> masters;
};

struct Change {
    const char* name;
    const Company* company;
    // Entered on the company before A (or B), on both sides.
    std::vector<Command> before;
    // The command that enters A or B ("doc NS" or another road that stores one record), and
    // the document (NS) that changes and deletes it.
    std::string enter;
    std::string document;
    // The column of the stored record that names it; its value is read from A's output.
    std::string key;
    std::string a;
    // Typed on the stored A to make it B.
    std::string edit;
    std::string b;
    // Run after A or B is entered, before the change: a road that carries the document on.
    std::vector<Command> after = {};
    std::vector<Allowed> allowed = {};
    Deletion deletion = Deletion::Removes;
};

// An item's balance of a month at zero (its stock, its fiscal figures) says what no row says:
// the item nothing moved.
bool AtZero(const std::vector<DbValue>& row) {
    if (row.empty() || (row[0] != DbValue(std::string("ERP_ItemsStorageQty")) &&
                        row[0] != DbValue(std::string("ERP_ItemsFiscalData"))))
        return false;
    for (const DbValue& value : row)
        if (const double* quantity = std::get_if<double>(&value); quantity && *quantity != 0)
            return false;
    return true;
}

// gtest names a case by its name (listed and run alone with --gtest_filter=*/NAME).
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

// A column is left out when its value is a surrogate id ("...Id", "..._Id", "...ID": handed
// out by a counter, so A changed keeps ids B entered never had), a document number (drawn from
// a counter a deleted document does not give back), or the counters themselves (whole tables,
// made when a counter is first drawn from), or a sequence number a table hands out in the order
// rows are written. A balance row at zero is left out whole (AtZero).
bool LeftOut(const std::string& table, const std::string& column,
             const std::vector<Allowed>& allowed, Compared on) {
    static const std::regex id(R"(.*(Id|_Id|ID|_id))");
    static const std::regex number(
        R"(DocNo|ContractNo|OrderNo|QuotationNo|SaleOrdNo|CargoPlanNo|LastNumber)");
    if (std::regex_match(column, id) || std::regex_match(column, number)) return true;
    if (table == "sqlite_sequence" || table == "ERP_SalesNumbering") return true;
    // A branch's loan movements and interventions are numbered in the order they were written.
    if (column == "Line" && (table == "QV_BranchInterventions" || table == "QV_FreeLoanMoviments"))
        return true;
    for (const Allowed& a : allowed)
        if (a.on != Compared::Both && a.on != on)
            continue;
        else if (table == a.table && (!a.column || column == a.column))
            return true;
    return false;
}

constexpr const char* kNotes = "ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kInvoices = "ERP.Sales.Documents.Invoice";
constexpr const char* kReturns = "ERP.Sales.Documents.ReturnsFromCustomer";
constexpr const char* kCreditNotes = "ERP.Sales.Documents.CreditNote";
constexpr const char* kEntries = "ERP.Inventory.Documents.InventoryEntries";
constexpr const char* kBills = "ERP.Purchases.Documents.BillOfLading";
constexpr const char* kPurchaseInvoices = "ERP.Purchases.Documents.Invoice";
constexpr const char* kPurchaseCreditNotes = "ERP.Purchases.Documents.CreditNote";
constexpr const char* kReturnsToSupplier = "ERP.Sales.Documents.ReturnToSupplier";
constexpr const char* kOrders = "ERP.Sales.Documents.SaleOrder";
constexpr const char* kQuotations = "ERP.Sales.Documents.CustQuota";
constexpr const char* kEads = "Calicore.QVTeleAccise.Documents.DAAElettronico";

std::string Doc(const char* ns) {
    return std::string("doc ") + ns;
}

// The demo with excise on BIRRA66, a second branch B2 of BAR01 and the advertising good
// INSEGNA of category FR: a sales document makes crates, excise, advertising and loans act.
const Company& Sales() {
    static const Company company{
        true,
        {{"doc ERP.Items.Documents.Items --key Item=BIRRA66", R"({"header": {
             "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_InlandDutyType":
             459014145, "QV_InlandDutyItems_InlandDutyAmount": 0.5,
             "QV_InlandDutyItems_Hectoliters": 0.0066, "QV_InlandDutyItems_Degree": 5}})"},
         {"doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
          R"({"lines": [{"Branch": "B2", "CompanyName": "Bar Centrale - Due"}]})"},
         RoadCompanies::AdvertisingCategory(),
         RoadCompanies::Unit("PZ"),
         {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "INSEGNA",
             "ERP_Item_Description": "Insegna luminosa", "ERP_Item_BaseUoM": "PZ",
             "ERP_Item_BasePrice": 50, "QV_AdvItems_IsAdvertising": true,
             "QV_AdvItems_Category": "FR"}})"}}};
    return company;
}

// The demo whose supplier BIRRIFICIO (with its commercial plan) delivers BIRRA66 in deposit
// crates counted by packs, BIRRA66 an excise good whose purchases of ACQ go into register B.
const Company& Purchases() {
    static const Company company{
        true,
        {{"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault", R"({"header": {
             "QV_PurchaseDefault_EmptyStorage": "VUOTI",
             "QV_PurchaseDefault_PacksUoMMoviment": true,
             "QV_PurchaseDefault_ContextDelivery": true, "QV_PurchaseDefault_ContextReturn": true,
             "QV_PurchaseDefault_DeliveryReason": "CONSV",
             "QV_PurchaseDefault_ReturnReason": "RESV"}})"},
         {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
             "ERP_ItemSuppliers_Item": "CASSA12", "ERP_ItemSuppliers_Supplier": "BIRRIFICIO",
             "QV_PurchaseEmpty_IsEmpty": true, "QV_PurchaseEmpty_DepositValue": 3,
             "QV_PurchaseEmpty_IsDeposit": true}})"},
         {"doc ERP.Items.Documents.ItemsSuppliers --key 'Item=BIRRA66&Supplier=BIRRIFICIO'",
          R"({"grid": "AssociazioneVuoti", "lines": [{"UoM": "CS", "Vuoto": "CASSA12"}]})"},
         {"doc Calicore.QVTeleAccise.Documents.ProtocolliRegistri", R"({"header": {
             "QV_Register_RegisterType": "B", "QV_Register_RegisterRef": "REGB",
             "QV_Register_FiscalPosition": 459866112},
             "lines": [{"AnnoFiscale": "2026", "NrProtocollo": "P-B", "RigaRegistro": 0}]})"},
         {"doc ERP.Inventory.Documents.InventoryReasons --key Reason=ACQ", R"({"header": {
             "QV_InlandDutyReason_UseRegister": true, "QV_InlandDutyReason_RegisterCharge": true,
             "QV_InlandDutyReason_RegisterType": "B"}})"},
         {"doc ERP.Items.Documents.Items --key Item=BIRRA66", R"({"header": {
             "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_Hectoliters": 0.0066,
             "QV_InlandDutyItems_Degree": 5, "QV_InlandDutyItems_Export": true}})"}}};
    return company;
}

// An item's last net costs are the costs the latest save of a purchase document wrote: an edit
// does not move the last into the one before (a new document does), and neither an edit that
// takes the item's line away nor a deletion gives back the costs the document replaced.
const std::vector<Allowed> kCostsOfTheLatestSave = {
    {"ERP_ItemSuppliers", "LastCostNet", "the cost of the latest save stands", Compared::Deletion},
    {"ERP_ItemsFiscalData", "LastCostNet", "the cost of the latest save stands",
     Compared::Deletion},
    {"ERP_ItemsFiscalData", "NextLastCostNet", "the cost of the latest save stands",
     Compared::Deletion},
    {"ERP_ItemsFiscalData", "AverageCostNet", "the cost of the latest save stands",
     Compared::Deletion}};
const std::vector<Allowed> kCostsKeptByTheChange = {
    {"ERP_ItemsFiscalData", "LastCostNet", "a removed line's cost stands", Compared::Change},
    {"ERP_ItemsFiscalData", "NextLastCostNet", "an edit moves no cost back", Compared::Change},
    {"ERP_ItemsFiscalData", "AverageCostNet", "a removed line's cost stands", Compared::Change}};
// A purchase line keeps its number for the documents that name it (the invoice that summarises
// a bill's line, the return of it, its goods and excise lines): a removed line's number is not
// given to the lines after it, as B entered afresh numbers them.
const std::vector<Allowed> kPurchaseLineNumbers = {
    {"ERP_PurchaseDocDetail", "Line", "purchase lines keep their numbers", Compared::Change},
    {"ERP_InventoryEntriesDetail", "PurchaseDocLine", "purchase lines keep their numbers",
     Compared::Change},
    {"QV_InlandDutyDoc", "Line", "purchase lines keep their numbers", Compared::Change}};

std::vector<Allowed> Joined(std::initializer_list<std::vector<Allowed>> sets) {
    std::vector<Allowed> all;
    for (const auto& set : sets) all.insert(all.end(), set.begin(), set.end());
    return all;
}

const Company& ReturnsToSupplier() {
    static const Company company{false, RoadCompanies::Returns()};
    return company;
}

// The intra-EU supplier with an invoice-discount plan on BEER.
const Company& IntraEU() {
    static const Company company = [] {
        Company c{false, RoadCompanies::IntraEU()};
        c.masters.push_back({"run Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan",
                             R"({"pages": [{"header": {"Supplier": "EU",
            "InvoiceDiscount": true}}, {}, {}, {"grid": "WizardCommPlan", "lines": [
            {"Descrizione": "a", "DiscountValue": 10, "Startingdate": "2026-01-01"}]}]})"});
        return c;
    }();
    return company;
}

// The demo with the vehicle V1 and the weight of a case of BIRRA66.
const Company& Cargo() {
    static const Company company{true,
                                 {{"doc Calicore.RovirAdAvorov.Documents.Vehicles", R"({"header": {
             "VE_Vehicles_Vehicle": "V1", "VE_Vehicles_GrossWeight": 3500,
             "VE_Vehicles_GrossVolume": 10}})"},
                                  {"doc ERP.Items.Documents.Items --key Item=BIRRA66",
                                   R"({"lines": [{"row": 1, "GrossWeight": 9.5}]})"}}};
    return company;
}

// The sales company where BAR01 has values of its own for the crate CASSA12 (its deposit
// 2.50 against the crate's 3.00): the empties rows of a document of BAR01 take BAR01's.
const Company& OwnCrateValues() {
    static const Company company = [] {
        Company c = Sales();
        c.masters.push_back({"doc ERP.Items.Documents.ItemsCustomers", R"({"header": {
            "ERP_ItemCustomers_Item": "CASSA12", "ERP_ItemCustomers_Customer": "BAR01",
            "QV_EmptyCustomer_IsActiveInfo": true, "QV_EmptyCustomer_DepositValue": 2.5,
            "QV_EmptyCustomer_MarketListValue": 1.25}})"});
        return c;
    }();
    return company;
}

const Company& Ead() {
    static const Company company{false, RoadCompanies::Ead()};
    return company;
}

// A sales document of `customer` (with its `reason` when given) holding `lines`, and
// `extra` keys after them.
std::string SaleDoc(const std::string& customer, const std::string& reason,
                    const std::string& lines, const std::string& extra = "") {
    std::string header = R"("ERP_SaleDoc_CustSupp": ")" + customer + "\"";
    if (!reason.empty()) header += R"(, "ERP_SaleDoc_InventoryReason": ")" + reason + "\"";
    return "{\"header\": {" + header + "}, \"lines\": [" + lines + "]" + extra + "}";
}
std::string Order(const std::string& customer, const std::string& lines) {
    return R"({"header": {"ERP_SalesOrder_CustSupp": ")" + customer + "\"}, \"lines\": [" + lines +
           "]}";
}
std::string Quotation(const std::string& customer, const std::string& lines) {
    return R"({"header": {"ERP_CustQuotas_CustSupp": ")" + customer + "\"}, \"lines\": [" + lines +
           "]}";
}
std::string LoanNote(const std::string& branch, const std::string& lines,
                     const std::string& extra = "") {
    return R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason":
        "CONSC", "ERP_SaleDocShipping_Branch": ")" +
           branch + "\"}, \"lines\": [" + lines + "]" + extra + "}";
}
std::string LoanEntry(const std::string& branch, const std::string& lines) {
    return R"({"header": {"ERP_InventoryEntries_Reason": "INVC",
        "ERP_InventoryEntries_CustSupp": "BAR01", "QV_FreeLoanMovBranch_MovimenBranch": ")" +
           branch + "\"}, \"lines\": [" + lines + "]}";
}
std::string Purchase(const std::string& supplier, const std::string& lines,
                     const std::string& header = "") {
    return R"({"header": {"ERP_PurchaseDoc_Supplier": ")" + supplier + "\"" + header +
           "}, \"lines\": [" + lines + "]}";
}

constexpr const char* kBeer2 = R"({"Item": "BIRRA66", "Packs": 2})";
constexpr const char* kBeer5 = R"({"Item": "BIRRA66", "Packs": 5})";
constexpr const char* kWater3 = R"({"Item": "ACQUA1L", "Packs": 3})";
constexpr const char* kFridge = R"({"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0200"})";
constexpr const char* kFridge2 = R"({"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0201"})";
constexpr const char* kSign3 = R"({"Item": "INSEGNA", "NrColliAuto": false, "Qty": 3})";
constexpr const char* kSign5 = R"({"Item": "INSEGNA", "NrColliAuto": false, "Qty": 5})";
constexpr const char* kAcq = R"(, "ERP_PurchaseDoc_Reason": "ACQ")";
constexpr const char* kAcqLog =
    R"(, "ERP_PurchaseDoc_Reason": "ACQ", "ERP_PurchaseDoc_LogNo": "P1")";
constexpr const char* kBottles24 =
    R"({"Item": "BIRRA66", "UoM": "BT", "Packs": 2, "UnitValue": 1.2})";
constexpr const char* kBottles36 =
    R"({"Item": "BIRRA66", "UoM": "BT", "Packs": 3, "UnitValue": 1.2})";
constexpr const char* kCases2 =
    R"({"Item": "BIRRA66", "UoM": "CS", "NoOfPacks": 2, "UnitValue": 12})";
constexpr const char* kCases2At20 =
    R"({"Item": "BIRRA66", "UoM": "CS", "NoOfPacks": 2, "UnitValue": 20})";
constexpr const char* kWaterBought =
    R"({"Item": "ACQUA1L", "UoM": "BT", "Packs": 1, "UnitValue": 0.3})";
constexpr const char* kEUBeer5 = R"({"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10})";
constexpr const char* kEUBeer8 = R"({"Item": "BEER", "UoM": "CT", "Qty": 8, "UnitValue": 10})";
constexpr const char* kSupplierBeer5 =
    R"({"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10})";
constexpr const char* kSupplierBeer3 =
    R"({"Item": "BEER", "UoM": "CT", "Qty": 3, "UnitValue": 10})";

std::string EUInvoice(const char* line) {
    return std::string(
               R"({"header": {"ERP_PurchaseDoc_Supplier": "EU"}, "grid": "41119", "lines": [)") +
           line + "]}";
}
std::string SupplierReturn(const char* line) {
    return std::string(R"({"header": {"ERP_SaleDoc_CustSupp": "S1", "ERP_SaleDoc_InventoryReason":
        "RESO"}, "grid": "41969", "lines": [)") +
           line + "]}";
}

constexpr const char* kCrateReturnedByHand = R"(, "commands": [{"grid": "Vuoti",
    "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 1}]}])";
constexpr const char* kCrateValueTyped = R"(, "commands": [{"grid": "Vuoti",
    "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 1, "Val.Cauzionale": 4}]}])";

const std::vector<Command> kTwoNotes = {
    {Doc(kNotes), SaleDoc("BAR01", "VEN", kBeer2, R"(, "operations": {"Emissione": true})")},
    {Doc(kNotes), SaleDoc("BAR01", "VEN", kWater3)}};
const Command kLoanNote = {Doc(kNotes), LoanNote("B1", kFridge)};
const Command kCargoWizard = {"run Calicore.RovirAdAvorov.BatchDocuments.WizardCargoPlan",
                              R"({"pages": [{}, {"header": {"DataConsegna": "2026-03-10"}},
    {"grid": "WizardCargoPlanBody", "lines": [{"row": 1, "Automezzo": "V1"}]}, {}, {}]})"};

std::vector<Change> Changes() {
    const std::string removeRow1 = R"({"lines": [{"row": 1, "delete": true}]})";
    return {
        // Sales documents.
        {"NotePacks",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2),
         R"({"lines": [{"row": 1, "Packs": 5}]})",
         SaleDoc("BAR01", "VEN", kBeer5)},
        {"NoteLineAdded",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2),
         std::string(R"({"lines": [)") + kWater3 + "]}",
         SaleDoc("BAR01", "VEN", std::string(kBeer2) + ", " + kWater3)},
        {"NoteLineRemoved",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", std::string(kBeer2) + ", " + kWater3),
         removeRow1,
         SaleDoc("BAR01", "VEN", kWater3)},
        {"NoteCustomerChanged",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2),
         R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
         SaleDoc("ENO02", "VEN", kBeer2)},
        {"NoteIssuedLater",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2, R"(, "operations": {"Emissione": false})"),
         R"({"operations": {"Emissione": true}})",
         SaleDoc("BAR01", "VEN", kBeer2)},
        {"NoteEmptiesReturned",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2, R"(, "commands": [{"grid": "Vuoti",
             "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 3}]}])"),
         R"({"grid": "Vuoti", "lines": [{"row": 2, "ManualReturnedQty": 5}]})",
         SaleDoc("BAR01", "VEN", kBeer2, R"(, "commands": [{"grid": "Vuoti",
             "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 5}]}])")},
        {"InvoicePrice",
         &Sales(),
         {},
         Doc(kInvoices),
         kInvoices,
         "SaleDocId",
         SaleDoc("BAR01", "", R"({"Item": "BIRRA66", "Packs": 2, "UnitValue": 1.5})"),
         R"({"lines": [{"row": 1, "UnitValue": 2}]})",
         SaleDoc("BAR01", "", R"({"Item": "BIRRA66", "Packs": 2, "UnitValue": 2})")},
        {"InvoiceAdvertisingQty",
         &Sales(),
         {},
         Doc(kInvoices),
         kInvoices,
         "SaleDocId",
         SaleDoc("BAR01", "", kSign3),
         R"({"lines": [{"row": 1, "Qty": 5}]})",
         SaleDoc("BAR01", "", kSign5)},
        {"InvoiceAdvertisingCustomerChanged",
         &Sales(),
         {},
         Doc(kInvoices),
         kInvoices,
         "SaleDocId",
         SaleDoc("BAR01", "", kSign3),
         R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
         SaleDoc("ENO02", "", kSign3)},
        {"InvoiceOfNotes", &Sales(), kTwoNotes, Doc(kInvoices), kInvoices, "SaleDocId",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
             "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [1]}})",
         R"({"load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [2]}})",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
             "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [1, 2]}})"},
        {"ReturnPacks",
         &Sales(),
         {},
         Doc(kReturns),
         kReturns,
         "SaleDocId",
         SaleDoc("BAR01", "RESC", R"({"Item": "BIRRA66", "Packs": 1})"),
         R"({"lines": [{"row": 1, "Packs": 2}]})",
         SaleDoc("BAR01", "RESC", R"({"Item": "BIRRA66", "Packs": 2})")},
        {"CreditNoteCrates",
         &Sales(),
         {},
         Doc(kCreditNotes),
         kCreditNotes,
         "SaleDocId",
         SaleDoc("BAR01", "", R"({"Item": "BIRRA66", "Packs": 1})", R"(, "commands": [{"grid":
             "Vuoti", "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 3}]}])"),
         R"({"lines": [{"row": 1, "Packs": 2}], "commands": [{"grid": "Vuoti",
             "lines": [{"row": 2, "ManualReturnedQty": 5}]}]})",
         SaleDoc("BAR01", "", R"({"Item": "BIRRA66", "Packs": 2})", R"(, "commands": [{"grid":
             "Vuoti", "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 5}]}])")},
        // Loans, on notes and returns and on inventory entries.
        {"LoanNoteBranchChanged",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         LoanNote("B1", kFridge),
         R"({"header": {"ERP_SaleDocShipping_Branch": "B2"}})",
         LoanNote("B2", kFridge)},
        {"LoanNoteLineAdded",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         LoanNote("B1", kFridge),
         std::string(R"({"lines": [)") + kFridge2 + "]}",
         LoanNote("B1", std::string(kFridge) + ", " + kFridge2)},
        {"LoanNoteLineRemoved",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         LoanNote("B1", std::string(kFridge) + ", " + kFridge2),
         removeRow1,
         LoanNote("B1", kFridge2)},
        {"LoanNoteIssuedLater",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         LoanNote("B1", kFridge, R"(, "operations": {"Emissione": false})"),
         R"({"operations": {"Emissione": true}})",
         LoanNote("B1", kFridge)},
        {"LoanReturnWithoutTheLentGood",
         &Sales(),
         {kLoanNote},
         Doc(kReturns),
         kReturns,
         "SaleDocId",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "RESC",
             "ERP_SaleDoc_ReturnInventoryReason": "RESOC", "ERP_SaleDocShipping_Branch": "B1"},
             "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0200", "ReferenceDocId": 1},
                       {"Item": "BIRRA66", "Packs": 1}]})",
         removeRow1,
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "RESC",
             "ERP_SaleDoc_ReturnInventoryReason": "RESOC", "ERP_SaleDocShipping_Branch": "B1"},
             "lines": [{"Item": "BIRRA66", "Packs": 1}]})"},
        {"LoanEntryQty",
         &Sales(),
         {},
         Doc(kEntries),
         kEntries,
         "EntryId",
         LoanEntry("B1", R"({"Item": "FRIGO", "Qty": 1})"),
         R"({"lines": [{"row": 1, "Qty": 2}]})",
         LoanEntry("B1", R"({"Item": "FRIGO", "Qty": 2})")},
        {"LoanEntryBranchChanged",
         &Sales(),
         {},
         Doc(kEntries),
         kEntries,
         "EntryId",
         LoanEntry("B1", R"({"Item": "FRIGO", "Qty": 1})"),
         R"({"header": {"QV_FreeLoanMovBranch_MovimenBranch": "B2"}})",
         LoanEntry("B2", R"({"Item": "FRIGO", "Qty": 1})")},
        // Purchase documents.
        {"BillPacks",
         &Purchases(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", kBottles24, kAcq),
         R"({"lines": [{"row": 1, "Packs": 3}]})",
         Purchase("BIRRIFICIO", kBottles36, kAcq),
         {},
         kCostsOfTheLatestSave},
        {"BillPrice",
         &Purchases(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", kBottles24, kAcq),
         R"({"lines": [{"row": 1, "UnitValue": 1.5}]})",
         Purchase("BIRRIFICIO", R"({"Item": "BIRRA66", "UoM": "BT", "Packs": 2, "UnitValue": 1.5})",
                  kAcq),
         {},
         kCostsOfTheLatestSave},
        {"BillUnit",
         &Purchases(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", kBottles24, kAcq),
         R"({"lines": [{"row": 1, "UoM": "CS", "Packs": 2, "UnitValue": 12}]})",
         Purchase("BIRRIFICIO", R"({"Item": "BIRRA66", "UoM": "CS", "Packs": 2, "UnitValue": 12})",
                  kAcq),
         {},
         kCostsOfTheLatestSave},
        {"BillLineAdded",
         &Purchases(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", kBottles24, kAcq),
         std::string(R"({"lines": [)") + kWaterBought + "]}",
         Purchase("BIRRIFICIO", std::string(kBottles24) + ", " + kWaterBought, kAcq),
         {},
         kCostsOfTheLatestSave},
        {"BillLineRemoved",
         &Purchases(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", std::string(kWaterBought) + ", " + kBottles24, kAcq),
         removeRow1,
         Purchase("BIRRIFICIO", kBottles24, kAcq),
         {},
         Joined({kCostsOfTheLatestSave, kCostsKeptByTheChange, kPurchaseLineNumbers})},
        {"PurchaseInvoicePrice",
         &Purchases(),
         {},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", kCases2, kAcqLog),
         R"({"lines": [{"row": 1, "UnitValue": 20}]})",
         Purchase("BIRRIFICIO", kCases2At20, kAcqLog),
         {},
         kCostsOfTheLatestSave},
        {"PurchaseInvoiceOfBills",
         &Purchases(),
         {{Doc(kBills), Purchase("BIRRIFICIO", kBottles24, kAcq)},
          {Doc(kBills), Purchase("BIRRIFICIO", kWaterBought, kAcq)}},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO", "ERP_PurchaseDoc_LogNo": "P1"},
             "load": {"finder": "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading",
                      "documents": [1]}})",
         R"({"load": {"finder": "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading",
                      "documents": [2]}})",
         R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO", "ERP_PurchaseDoc_LogNo": "P1"},
             "load": {"finder": "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading",
                      "documents": [1, 2]}})",
         {},
         Joined({kCostsOfTheLatestSave, kCostsKeptByTheChange})},
        {"PurchaseCreditNotePacks",
         &Purchases(),
         {},
         Doc(kPurchaseCreditNotes),
         kPurchaseCreditNotes,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", kCases2, kAcqLog),
         R"({"lines": [{"row": 1, "NoOfPacks": 1}]})",
         Purchase("BIRRIFICIO", R"({"Item": "BIRRA66", "UoM": "CS", "NoOfPacks": 1,
             "UnitValue": 12})",
                  kAcqLog),
         {},
         kCostsOfTheLatestSave},
        {"ReturnToSupplierQty",
         &ReturnsToSupplier(),
         {},
         Doc(kReturnsToSupplier),
         kReturnsToSupplier,
         "SaleDocId",
         SupplierReturn(kSupplierBeer5),
         R"({"grid": "41969", "lines": [{"row": 1, "Qty": 3}]})",
         SupplierReturn(kSupplierBeer3)},
        {"IntraEUInvoiceQty",
         &IntraEU(),
         {},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         EUInvoice(kEUBeer5),
         R"({"grid": "41119", "lines": [{"row": 1, "Qty": 8}]})",
         EUInvoice(kEUBeer8),
         {},
         kCostsOfTheLatestSave},
        // A sale order a cargo plan carries: the plan's line follows the order; the order
        // cannot be deleted while the plan names it.
        {"PlannedOrderPacks",
         &Cargo(),
         {},
         Doc(kOrders),
         kOrders,
         "SaleOrdId",
         R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
             "lines": [{"Item": "BIRRA66", "Packs": 10}]})",
         R"({"lines": [{"row": 1, "Packs": 12}]})",
         R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
             "lines": [{"Item": "BIRRA66", "Packs": 12}]})",
         {kCargoWizard},
         {},
         Deletion::Refused},
        // An e-AD imported from its IE801.
        {"EadStreetNumber",
         &Ead(),
         {},
         "ead import --file '{folder}/IE801.xml'",
         kEads,
         "DocId",
         R"({"header": {"DAA_Destinazione_NrCivicoDestinazione": "7"}})",
         R"({"header": {"DAA_Destinazione_NrCivicoDestinazione": "9"}})",
         R"({"header": {"DAA_Destinazione_NrCivicoDestinazione": "9"}})"},
        // A document moved to or from a customer with container values of its own: its
        // empties rows take the values of the customer it is for now.
        {"NoteFromOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2),
         R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
         SaleDoc("ENO02", "VEN", kBeer2)},
        {"NoteToOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("ENO02", "VEN", kBeer2),
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}})",
         SaleDoc("BAR01", "VEN", kBeer2)},
        // A row added by hand keeps what the user typed on it, and nothing else.
        {"NoteRowByHandFromOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2, kCrateReturnedByHand),
         R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
         SaleDoc("ENO02", "VEN", kBeer2, kCrateReturnedByHand)},
        {"NoteRowValueTypedToOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("ENO02", "VEN", kBeer2, kCrateValueTyped),
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}})",
         SaleDoc("BAR01", "VEN", kBeer2, kCrateValueTyped)},
        {"CreditNoteFromOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kCreditNotes),
         kCreditNotes,
         "SaleDocId",
         SaleDoc("BAR01", "", R"({"Item": "BIRRA66", "Packs": 1})"),
         R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
         SaleDoc("ENO02", "", R"({"Item": "BIRRA66", "Packs": 1})")},
        {"OrderFromOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kOrders),
         kOrders,
         "SaleOrdId",
         Order("BAR01", kBeer2),
         R"({"header": {"ERP_SalesOrder_CustSupp": "ENO02"}})",
         Order("ENO02", kBeer2)},
        {"QuotationToOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kQuotations),
         kQuotations,
         "CustQuotaId",
         Quotation("ENO02", kBeer2),
         R"({"header": {"ERP_CustQuotas_CustSupp": "BAR01"}})",
         Quotation("BAR01", kBeer2)},
    };
}

class EditRoadsTest : public CompanyFilesScenario, public ::testing::WithParamInterface<Change> {
protected:
    EditRoadsTest() : CompanyFilesScenario("edit-roads-") {}

    void SetUp() override {
        CompanyFilesScenario::SetUp();
        const Change& change = GetParam();
        const fs::path before = File("before");
        CompanyRows::Copy(Db(), before);
        if (change.company->demo) {
            ASSERT_NO_FATAL_FAILURE(Enter(before, {{"demo --seed", ""}}));
        }
        ASSERT_NO_FATAL_FAILURE(Enter(before, change.company->masters));
        ASSERT_NO_FATAL_FAILURE(Enter(before, change.before));
        ASSERT_EQ(Next(before).exitCode, 0);
    }

    Rows RowsOf(const fs::path& db, Compared on) const {
        const std::vector<Allowed>& allowed = GetParam().allowed;
        Rows rows = CompanyRows::Of(db, [&](const std::string& table, const std::string& column) {
            return LeftOut(table, column, allowed, on);
        });
        std::erase_if(rows, AtZero);
        return rows;
    }
    // The company before A, copied to `name`, with `json` entered and the roads after it run;
    // the value of the key column its output names.
    std::string Entered(const std::string& name, const std::string& json) const {
        const Change& change = GetParam();
        CompanyRows::Copy(File("before"), File(name));
        const ProgramRun run = On(File(name), {change.enter, json});
        EXPECT_EQ(run.exitCode, 0) << change.enter << "\n" << run.output;
        Enter(File(name), change.after);
        EXPECT_EQ(Next(File(name)).exitCode, 0);
        // The stored record's own columns, where the output has them: a line's columns may
        // name other documents under the same name.
        const size_t record = run.output.find("\"record\"");
        const std::string printed = run.output.substr(record == std::string::npos ? 0 : record);
        std::smatch found;
        const std::regex key("\"" + change.key + "\": (\\d+)");
        if (!std::regex_search(printed, found, key)) {
            ADD_FAILURE() << "no " << change.key << " in what was printed:\n" << run.output;
            return "";
        }
        return found[1];
    }
    Command Edit(const std::string& id) const {
        const Change& change = GetParam();
        return {"doc " + change.document + " --key " + change.key + "=" + id, change.edit};
    }
    Command Delete(const std::string& id) const {
        const Change& change = GetParam();
        return {"doc " + change.document + " --key " + change.key + "=" + id + " --delete", ""};
    }
    // Allowed differences, said when the comparison fails.
    std::string Why() const {
        std::string text;
        for (const Allowed& a : GetParam().allowed)
            text += std::string("left out") +
                    (a.on == Compared::Change     ? " of changes: "
                     : a.on == Compared::Deletion ? " of deletions: "
                                                  : ": ") +
                    a.table + "." + (a.column ? a.column : "*") + " (" + a.why + ")\n";
        return text;
    }
};

TEST_P(EditRoadsTest, AChangeLeavesTheCompanyAsEnteringItSo) {
    const Change& change = GetParam();
    ASSERT_NE(Entered("b", change.b), "");
    const std::string id = Entered("a", change.a);
    ASSERT_NE(id, "");
    const ProgramRun run = On(File("a"), Edit(id));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(Next(File("a")).exitCode, 0);
    EXPECT_EQ(CompanyRows::Difference(RowsOf(File("a"), Compared::Change),
                                      RowsOf(File("b"), Compared::Change), 20),
              "")
        << "A changed (+) against B entered (-)\n"
        << Why();
}

TEST_P(EditRoadsTest, ADeletionLeavesTheCompanyAsNeverEntered) {
    const Change& change = GetParam();
    const std::string id = Entered("a", change.a);
    ASSERT_NE(id, "");
    const Rows entered = RowsOf(File("a"), Compared::Deletion);
    const ProgramRun run = On(File("a"), Delete(id));
    ASSERT_EQ(Next(File("a")).exitCode, 0);
    if (change.deletion == Deletion::Refused) {
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_EQ(CompanyRows::Difference(RowsOf(File("a"), Compared::Deletion), entered, 20), "")
            << "a refused deletion leaves A as it was\n"
            << Why();
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CompanyRows::Difference(RowsOf(File("a"), Compared::Deletion),
                                      RowsOf(File("before"), Compared::Deletion), 20),
              "")
        << "A entered and deleted (+) against never entered (-)\n"
        << Why();
}

// Killed before each of its commits in turn, the change leaves A or B once the next command
// has finished what it owes. B here is A changed uninterrupted, so that a change that drifts
// from entering B (seen by the test above) is not told twice.
TEST_P(EditRoadsTest, AChangeKilledAtAnyCommitLeavesAOrB) {
    const std::string id = Entered("a", GetParam().a);
    ASSERT_NE(id, "");
    const Rows a = RowsOf(File("a"), Compared::Change);
    CompanyRows::Copy(File("a"), File("changed"));
    ASSERT_EQ(On(File("changed"), Edit(id)).exitCode, 0);
    ASSERT_EQ(Next(File("changed")).exitCode, 0);
    const Rows b = RowsOf(File("changed"), Compared::Change);
    int killed = 0;
    for (int n = 1; n <= 12; ++n) {
        const std::string setting = "commit:" + std::to_string(n);
        SCOPED_TRACE(setting);
        CompanyRows::Copy(File("a"), File("killed"));
        const ProgramRun run = [&] {
            const TestKillSetting kill(setting);
            return On(File("killed"), Edit(id));
        }();
        if (run.exitCode == 0) break;
        ++killed;
        EXPECT_TRUE(TestKillSetting::Killed(run.exitCode)) << run.output;
        const ProgramRun next = Next(File("killed"));
        EXPECT_EQ(next.exitCode, 0) << next.output;
        const Rows after = RowsOf(File("killed"), Compared::Change);
        if (after == a || CompanyRows::Difference(after, a) == "") continue;
        EXPECT_EQ(CompanyRows::Difference(after, b, 20), "")
            << "neither A nor B (against B above); against A (-):\n"
            << CompanyRows::Difference(after, a, 20) << Why();
    }
    EXPECT_GE(killed, 1) << "the change commits";
}

INSTANTIATE_TEST_SUITE_P(Changes, EditRoadsTest, ::testing::ValuesIn(Changes()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace edit_roads
