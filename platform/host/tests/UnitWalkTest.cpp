// The same goods typed in each of an item's units leave the same company: 24 bottles of BEER
// typed as 24 bottles or as 2 cases of 12 give the same duty, discounts, litres, weights,
// deposits, payables and journal entries, table by table. Every document that `calicore list`
// offers with lines counted in a unit (a grid with an item, a unit and a quantity, as
// `describe` shows it) is walked, or left out saying why; its lines grid and columns are the
// ones `describe` names, so a document added later is walked too.
//
// The company: BEER (bottles, in cases of 12) is an excise good; the intra-EU supplier EU has
// its duty added as a line of its own; the national supplier NAT has a commercial plan that
// mixes amounts and percentages (10% and 0.05 a bottle on the invoice, 0.50 a bottle settled
// by credit note, 2% and 0.10 a bottle commercially); both deliver BEER's cases in crates of a
// deposit; the customer C1 has an end-of-year budget by quantity; the purchases of ACQ charge
// the excise register B. Made once per build and copied.
//
// Every kind of item is walked the same way: a kind is an item whose options make one more
// figure act (an excise type and measure, a storage type the customs file reads, tax stamps,
// lots, pallets, an advertising category), entered with them on the same company (pallets, whose
// parameters would change every sales road, on a copy of it with them), and walked on each road
// its figures are made on. Where the customs file sends what a road stored, the file
// is written for the goods in either unit and compared byte for byte. The options the walk
// covers are read from `describe` of the items document: an option no kind sets is either
// named below as one whose figure no unit can change, with why, or it fails the options check,
// so an option added later is walked too.
//
// An order or a quotation names the delivery note that counts what it counts: the same goods
// give the note's packs, pallets and containers in any unit, and the note an order's
// fulfilment makes of them, or the order a quotation is loaded into, gives them again.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "EditRoads.h"
#include "PreparedCompany.h"
#include "RoadCompanies.h"
#include "tbgeneric/DbValue.h"
#include "tboledb/SqlConnection.h"

namespace unit_walk {

using edit_roads::Allowed;
using edit_roads::Command;
using edit_roads::Company;
using Json = nlohmann::ordered_json;

// --- The company ----------------------------------------------------------------------------

std::vector<Command> KindsMasters();

const Company& GoodsInUnits() {
    static const Company company = [] {
        Company c{false, RoadCompanies::TwoSuppliers()};
        c.masters.insert(c.masters.end(),
                         {{"doc ERP.Inventory.Documents.InventoryReasons",
                           R"({"header": {"ERP_InventoryReasons_Reason": "VEN"}})"},
                          {"doc ERP.CustomersSuppliers.Documents.Suppliers --key CustSupp=NAT",
                           R"({"header": {"QV_SuppCommPlan_IsCreditNote": true}})"},
                          {"doc ERP.Items.Documents.ItemsSuppliers --key 'Item=BEER&Supplier=NAT'",
                           R"({"commands": [{"grid": "ItemSuppDiscounts", "lines": [
                 {"Descrizione": "sconto", "DiscountType": 459800577, "DiscountValue": 10,
                  "Startingdate": "2026-01-01"},
                 {"Descrizione": "bottiglia", "DiscountType": 459800576, "DiscountValue": 0.05,
                  "Startingdate": "2026-01-01"}]},
              {"grid": "ItemSuppAdminDiscounts", "lines": [{"Descrizione": "premio",
                 "DiscountType": 459800576, "DiscountValue": 0.5, "Startingdate": "2026-01-01"}]},
              {"grid": "ItemSuppCommDiscounts", "lines": [
                 {"Descrizione": "volume", "DiscountType": 459800577, "DiscountValue": 2,
                  "Startingdate": "2026-01-01"},
                 {"Descrizione": "bottiglia", "DiscountType": 459800576, "DiscountValue": 0.1,
                  "Startingdate": "2026-01-01"}]}]})"},
                          {"doc ERP.CustomersSuppliers.Documents.Customers", R"({"header": {
                 "ERP_CustSupp_CustSupp": "C1", "ERP_CustSupp_CompanyName": "Bar Centrale"},
                 "grid": "CustomerBudget", "lines": [{"TipoCalcolo": 459669504,
                 "TipoBudget": 459603968, "Massimale": 1, "ScontoValore": 0.1}]})"},
                          RoadCompanies::Unit("NR")});
        const std::vector<Command> budget = RoadCompanies::BudgetCreditNotes();
        c.masters.insert(c.masters.end(), budget.begin(), budget.end());
        const std::vector<Command> kinds = KindsMasters();
        c.masters.insert(c.masters.end(), kinds.begin(), kinds.end());
        return c;
    }();
    return company;
}

// --- The roads ------------------------------------------------------------------------------

// One way of typing the goods: 24 bottles at 1.20, or the same in cases.
struct Typed {
    const char* uom;
    double qty;
    double unitValue;
    // Bottles in one unit.
    int baseUnits;
    // How the goods are typed besides their quantity, named after the unit in the walk's name:
    // the columns typed last on the line in either unit (and on the note it counts as).
    const char* by = "";
    Json line = Json::object();
};
const Typed kBottles{"BT", 24, 1.2, 1};
const std::vector<Typed> kOtherUnits = {{"CT", 2, 14.4, 12}};

// A document the walk enters: its header, and what runs on the company once it is stored (a
// batch that reads it); `calls` are functions whose answers must not depend on the unit either.
struct Road {
    const char* name;
    const char* document;
    Json header;
    std::vector<Command> after = {};
    std::vector<std::string> calls = {};
    std::vector<Allowed> allowed = {};
    // Columns the road's line carries besides the goods.
    Json line = Json::object();
    // The customs file sends what the road stores (a bill's or a purchase credit note's excise
    // lines, an inventory entry's stamps).
    bool customs = false;
    // The road whose document counts the same packs and pallets of the same goods, and the
    // containers they deliver: an order or a quotation counts what the note delivering it will.
    const char* countsAs = nullptr;
    // What carries the road's document on (the fulfilment of an order into a note, the load of
    // a quotation into an order), and the road of the document it makes: that document counts,
    // of the goods typed in any unit, what the note `countsAs` names does.
    std::vector<Command> deliveredBy = {};
    const char* deliveredAs = nullptr;
};

const Json kFromNat = {{"ERP_PurchaseDoc_Supplier", "NAT"}, {"ERP_PurchaseDoc_Reason", "ACQ"}};
const Json kFromEu = {{"ERP_PurchaseDoc_Supplier", "EU"}, {"ERP_PurchaseDoc_Reason", "ACQ"}};
Json Logged(Json header) {
    header["ERP_PurchaseDoc_LogNo"] = "P1";
    return header;
}
const Json kToC1 = {{"ERP_SaleDoc_CustSupp", "C1"}, {"ERP_SaleDoc_InventoryReason", "VEN"}};

// The plan's cost functions of BEER on the day of the documents.
const std::vector<std::string> kCostCalls = {
    "__CommercialPlan_CalculateLastCost BEER 2026-03-10 1",
    "__CommercialPlan_CalculateLastCost BEER 2026-03-10 0",
    "__CommercialPlan_CalculateAverageCost BEER 2026-03-10 1",
    "__CommercialPlan_CalculateAverageCost BEER 2026-03-10 0"};

// The stamps of type T1 and cut C1 moved on the day of the documents.
const char* const kStampsCall =
    "--state __TeleAcciseFunctions_Create __QVTeleAccise_RitornaContrassegniAllaData 2026-03-10 "
    "T1 C1";

// The end-of-year budget of 2026 for C1, its credit note made.
const Command kBudget = {"run Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget",
                         R"({"pages": [{"header": {"year": 2026}},
        {"grid": "BudgetBody", "lines": [{"row": 1, "Sel.": true}]},
        {"header": {"GeneraDoc": true}}]})"};

const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = {
        {"BillNational",
         "ERP.Purchases.Documents.BillOfLading",
         kFromNat,
         {},
         kCostCalls,
         {},
         Json::object(),
         true},
        {"BillIntraEU",
         "ERP.Purchases.Documents.BillOfLading",
         kFromEu,
         {},
         kCostCalls,
         {},
         Json::object(),
         true},
        {"PurchaseInvoiceNational", "ERP.Purchases.Documents.Invoice", Logged(kFromNat)},
        {"PurchaseInvoiceIntraEU", "ERP.Purchases.Documents.Invoice", Logged(kFromEu)},
        {"PurchaseCreditNoteNational",
         "ERP.Purchases.Documents.CreditNote",
         Logged(kFromNat),
         {},
         {},
         {},
         Json::object(),
         true},
        {"PurchaseCreditNoteIntraEU",
         "ERP.Purchases.Documents.CreditNote",
         Logged(kFromEu),
         {},
         {},
         {},
         Json::object(),
         true},
        {"PurchaseOrderNational",
         "ERP.Purchases.Documents.PurchaseOrder",
         {{"ERP_PurchaseOrder_Supplier", "NAT"}}},
        {"ReturnToSupplierNational",
         "ERP.Sales.Documents.ReturnToSupplier",
         {{"ERP_SaleDoc_CustSupp", "NAT"}, {"ERP_SaleDoc_InventoryReason", "RESO"}}},
        {"ReturnToSupplierIntraEU",
         "ERP.Sales.Documents.ReturnToSupplier",
         {{"ERP_SaleDoc_CustSupp", "EU"}, {"ERP_SaleDoc_InventoryReason", "RESO"}}},
        {"DeliveryNote", "ERP.Sales.Documents.DeliveryNotes", kToC1},
        {"Invoice", "ERP.Sales.Documents.Invoice", {{"ERP_SaleDoc_CustSupp", "C1"}}},
        {"InvoiceBudget",
         "ERP.Sales.Documents.Invoice",
         {{"ERP_SaleDoc_CustSupp", "C1"}},
         {kBudget}},
        {"AccInvoice", "ERP.Sales.Documents.AccInvoice", kToC1},
        {"Receipt", "ERP.Sales.Documents.Receipt", kToC1},
        {"ReturnFromCustomer",
         "ERP.Sales.Documents.ReturnsFromCustomer",
         {{"ERP_SaleDoc_CustSupp", "C1"}, {"ERP_SaleDoc_InventoryReason", "RESO"}}},
        {"CreditNote", "ERP.Sales.Documents.CreditNote", {{"ERP_SaleDoc_CustSupp", "C1"}}},
        {"SaleOrder",
         "ERP.Sales.Documents.SaleOrder",
         {{"ERP_SalesOrder_CustSupp", "C1"}},
         {},
         {},
         {},
         Json::object(),
         false,
         "DeliveryNote",
         {{"run ERP.Sales.BatchDocuments.SaleOrdersFulfilment",
           R"({"header": {"Customer": "C1", "InventoryReason": "VEN"},
               "lines": [{"row": 1, "Selected": true}]})"}},
         "DeliveryNote"},
        {"Quotation",
         "ERP.Sales.Documents.CustQuota",
         {{"ERP_CustQuotas_CustSupp", "C1"}},
         {},
         {},
         {},
         Json::object(),
         false,
         "DeliveryNote",
         {{"run ERP.Sales.LoadingForms.CustQuotaLoading",
           R"({"header": {"Customer": "C1"}, "lines": [{"row": 1, "Selected": true}]})"}},
         "SaleOrder"},
        {"InventoryEntry",
         "ERP.Inventory.Documents.InventoryEntries",
         {{"ERP_InventoryEntries_Reason", "ACQ"}}},
        // Stamps moved out by an inventory entry: each base unit takes one, numbered on.
        {"StampEntry",
         "ERP.Inventory.Documents.InventoryEntries",
         {{"ERP_InventoryEntries_Reason", "STA"}},
         {},
         {kStampsCall},
         {},
         {{"da contrassegno", 1001}, {"serie contrassegno", "A"}},
         true},
    };
    return roads;
}

const Road& RoadNamed(const std::string& name) {
    for (const Road& road : Roads())
        if (name == road.name) return road;
    throw std::invalid_argument("no road " + name);
}

// --- The kinds of item ----------------------------------------------------------------------

// A kind of item: the item, entered with the options that make its figures act, and the roads
// those figures are made on. Every kind is counted in bottles (BT) and in cases (CT) of 12.
struct Kind {
    const char* name;
    const char* item;
    // What the item needs before it, the item's own header options, what follows it (a master
    // that names it), and what its lines carry besides the goods.
    std::vector<Command> needs;
    Json options;
    std::vector<Command> follows;
    Json line;
    std::vector<const char*> roads;
    // Further ways of typing the goods than in cases (the same bottles in pallets).
    std::vector<Typed> others = {};
    // The functions whose answers follow the item's figures.
    std::vector<std::string> calls = {};
    // Each way of typing the goods counts `scale` times as many (whole pallets).
    int scale = 1;
    // Parameters of the company that would change the roads of every other kind: the kind
    // walks on a company of its own, the walk's company with them.
    std::vector<Command> own = {};
};

const char* const kItems = "doc ERP.Items.Documents.Items";
// The stock the excise register B holds in bottles on the day.
const char* const kRegisterCall =
    "--state __TeleAcciseFunctions_Create __QVTeleAccise_RitornaGiacenzaAllaData 2026-03-10 B BT";

// The register B the purchases of ACQ charge, numbered in its protocol of 2026, and the tribute
// code the customs file sums the duty under.
std::vector<Command> ExciseRegister() {
    std::vector<Command> commands = {
        {"doc ERP.Company.Documents.FiscalYears",
         R"({"header": {"ERP_CompanyFiscalYears_FiscalYear": 2026}})"}};
    for (const Command& command : RoadCompanies::RegisterB()) commands.push_back(command);
    commands.push_back(
        {"doc Calicore.VodezAzeduvaz.Documents.Tributi",
         R"({"header": {"QV_Tribute_Tribute": "ALC", "QV_Tribute_Description": "Alcol"}})"});
    return commands;
}

// An excise good the customs file sends, of `type` (7004), at `degree` in bottles of `hl`.
Json Excise(long type, double degree, double hl, double share) {
    return {{"QV_InlandDutyItems_IsInlandDuty", true},
            {"QV_InlandDutyItems_InlandDutyType", type},
            {"QV_InlandDutyItems_Degree", degree},
            {"QV_InlandDutyItems_Hectoliters", hl},
            {"QV_InlandDutyItems_IFShare", share},
            {"QV_InlandDutyItems_Export", true},
            {"QV_InlandDutyItems_Nomenclature", "22084011"},
            {"QV_InlandDutyItems_TributeCharges", "ALC"}};
}
Json With(Json options, const Json& more) {
    options.update(more);
    return options;
}

constexpr long kAmountDuty = 459014144;  // 7004:0
constexpr long kOtherDuty = 459014146;   // 7004:2
constexpr long kStoredS = 459145216;     // 7006:0
constexpr long kStoredN = 459145217;     // 7006:1
constexpr long kStoredC = 459145218;     // 7006:2
constexpr long kByQuantity = 459538432;  // 7012:0
constexpr long kByValue = 459538433;     // 7012:1

// The roads BEER walks: every road but the stamps'.
std::vector<const char*> EveryGoodsRoad() {
    std::vector<const char*> names;
    for (const Road& road : Roads())
        if (std::string(road.name) != "StampEntry") names.push_back(road.name);
    return names;
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        // BEER of the company: an excise good by degrees Plato and hectolitres.
        {"Plato", "BEER", {}, Json::object(), {}, Json::object(), EveryGoodsRoad()},
        {"ExciseByAmount",
         "SPIRIT",
         {},
         With(Excise(kAmountDuty, 40, 0.007, 1000), {{"QV_InlandDutyItems_StoreType", kStoredS},
                                                     {"QV_InlandDutyItems_InlandDutyAmount", 0.8},
                                                     {"QV_InlandDutyItems_MarkState", 0.02},
                                                     {"QV_InlandDutyItems_Conai", 0.01},
                                                     {"QV_InlandDutyItems_Transport", 0.05}}),
         {},
         Json::object(),
         {"BillNational", "BillIntraEU", "PurchaseCreditNoteIntraEU", "PurchaseInvoiceIntraEU",
          "DeliveryNote", "Invoice", "ReturnToSupplierIntraEU"},
         {},
         {kRegisterCall}},
        {"ExciseOther",
         "LIQUOR",
         {},
         Excise(kOtherDuty, 20, 0.0075, 500),
         {},
         Json::object(),
         {"BillIntraEU", "DeliveryNote"},
         {},
         {kRegisterCall}},
        // Wines the register keeps by bottles: the customs file sends their count and measure.
        {"WineStoredN",
         "WINEN",
         {},
         With(Excise(kOtherDuty, 12, 0.0075, 0), {{"QV_InlandDutyItems_StoreType", kStoredN},
                                                  {"QV_Wines_IsRed", true},
                                                  {"QV_Wines_Liters", 0.75}}),
         {},
         Json::object(),
         {"BillIntraEU", "PurchaseCreditNoteNational"},
         {},
         {kRegisterCall}},
        {"WineStoredC",
         "WINEC",
         {},
         With(Excise(kOtherDuty, 11, 0.0075, 0),
              {{"QV_InlandDutyItems_StoreType", kStoredC}, {"QV_Wines_IsWhite", true}}),
         {},
         Json::object(),
         {"BillIntraEU", "PurchaseCreditNoteNational"},
         {},
         {kRegisterCall}},
        {"Stamped",
         "STAMPED",
         {},
         With(Excise(kOtherDuty, 40, 0.007, 1000), {{"QV_InlandDutyItems_StoreType", kStoredS}}),
         RoadCompanies::StampRegister("P-26", "STAMPED"),
         Json::object(),
         {"StampEntry", "BillIntraEU"}},
        {"Lots",
         "LOTS",
         {},
         {{"ERP_ItemsGoodsData_LotManaged", true}, {"ERP_ItemsGoodsData_ShelfLife", 365}},
         {{"doc ERP.Inventory.Documents.Lots --key Item=LOTS", R"({"lines": [{"Lot": "L1"}]})"}},
         {{"Lot", "L1"}},
         {"BillNational", "PurchaseInvoiceNational", "DeliveryNote", "Invoice",
          "ReturnFromCustomer"}},
        // Sold on pallets PL of 5 cases, each pallet on its own container EPAL.
        {"Pallets",
         "PALLETS",
         {RoadCompanies::Unit("PL"),
          {kItems, R"({"header": {"ERP_Item_Item": "EPAL", "ERP_Item_BaseUoM": "NR",
             "QV_SaleEmpty_IsEmpty": true, "QV_SaleEmpty_IsPallet": true,
             "QV_SaleEmpty_DepositValue": 10}})"}},
         {{"ERP_ItemsGoodsData_PacksUoM", "CT"}},
         {
             {kItems + std::string(" --key Item=PALLETS"), R"({"grid": "ComparableUoM", "lines": [
              {"row": 1, "PacksQty": 1, "GrossWeight": 16, "NetWeight": 14, "GrossVolume": 0.03,
               "Layers": 2, "BottleLayers": 6},
              {"ComparableUoM": "PL", "ComparableQty": 1, "BaseUoMQty": 60, "PacksQty": 5,
               "Empty": "EPAL", "IsPallet": true, "TMC": 1}]})"},
         },
         // The packs follow the quantity typed, and the pallets the packs.
         {{"NrColliAuto", false}},
         {"DeliveryNote", "Invoice", "SaleOrder", "Quotation"},
         // In pallets too when the quantity follows the packs typed: 10 cases are 2 pallets.
         {{"PL", 0.4, 72, 60},
          {"PL", 0.4, 72, 60, "ByPacks", {{"NrColliAuto", true}, {"Packs", 2}}}},
         {},
         5,
         {{"doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
           R"({"header": {"QV_SaleDefault_PalletManagement": true,
               "QV_SaleDefault_IsPalletWeight": true}})"},
          // The item's pallet unit, offered once pallets are managed.
          {kItems + std::string(" --key Item=PALLETS"), R"({"header": {"PalletIssue": "PL"}})"}}},
        // Advertising goods of a category whose bands count bottles.
        {"AdvertisingByQuantity",
         "ADV",
         {{"doc Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory", R"({
            "header": {"QV_AdvCategory_Category": "FRQ", "QV_AdvCategory_CatType": 459538432,
                       "QV_AdvCategory_ValidityStartingDate": "2026-01-01",
                       "QV_AdvCategory_IsMaturedSum": true},
            "lines": [{"Fino A": 12, "Matura": 1, "Ogni": 6}, {"Fino A": 100, "Matura": 2,
                       "Ogni": 4}]})"}},
         {{"QV_AdvItems_IsAdvertising", true},
          {"QV_AdvItems_IsIncreaseCredit", true},
          {"QV_AdvItems_CatType", kByQuantity},
          {"QV_AdvItems_Category", "FRQ"}},
         {},
         Json::object(),
         {"Invoice", "AccInvoice", "Receipt", "CreditNote"}},
        {"AdvertisingByValue",
         "ADVV",
         {{"doc Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory", R"({
            "header": {"QV_AdvCategory_Category": "FRV", "QV_AdvCategory_CatType": 459538433,
                       "QV_AdvCategory_ValidityStartingDate": "2026-01-01"},
            "lines": [{"Fino A": 1000, "Matura": 3, "Ogni": 10}]})"}},
         {{"QV_AdvItems_IsAdvertising", true},
          {"QV_AdvItems_IsIncreaseCredit", true},
          {"QV_AdvItems_CatType", kByValue},
          {"QV_AdvItems_Category", "FRV"},
          {"QV_AdvItems_DisableBudget", true}},
         {},
         Json::object(),
         {"Invoice"}},
        {"AdvertisingConsumed",
         "ADVC",
         {},
         {{"QV_AdvItems_IsAdvertising", true}, {"QV_AdvItems_IsDiminishCredit", true}},
         {},
         Json::object(),
         {"Invoice"}},
    };
    return kinds;
}

// What a kind's item is entered with: counted in bottles, sold in cases of 12, bought from both
// suppliers.
std::vector<Command> KindMasters(const Kind& kind) {
    std::vector<Command> masters = kind.needs;
    Json header = {{"ERP_Item_Item", kind.item},
                   {"ERP_Item_Description", kind.name},
                   {"ERP_Item_BaseUoM", "BT"},
                   {"ERP_Item_HasSuppliers", true},
                   {"ERP_Item_PurchaseOffset", "GOODS"}};
    header.update(kind.options);
    const Json item = {{"header", header},
                       {"grid", "ComparableUoM"},
                       {"lines", {{{"ComparableUoM", "CT"}, {"BaseUoMQty", 12}}}}};
    masters.push_back({kItems, item.dump()});
    for (const char* supplier : {"NAT", "EU"})
        masters.push_back({"doc ERP.Items.Documents.ItemsSuppliers",
                           Json({{"header",
                                  {{"ERP_ItemSuppliers_Item", kind.item},
                                   {"ERP_ItemSuppliers_Supplier", supplier}}}})
                               .dump()});
    masters.insert(masters.end(), kind.follows.begin(), kind.follows.end());
    return masters;
}

std::vector<Command> KindsMasters() {
    std::vector<Command> masters = ExciseRegister();
    for (const Kind& kind : Kinds()) {
        if (kind.options.empty() && kind.needs.empty() && kind.follows.empty()) continue;
        const std::vector<Command> more = KindMasters(kind);
        masters.insert(masters.end(), more.begin(), more.end());
    }
    return masters;
}

// The item's options that no kind sets, with why no unit can change what they give; the walk's
// options check fails on any other.
struct NotAFigure {
    const char* option;
    const char* why;
};
const std::vector<NotAFigure> kNotFigures = {
    {"ERP_Item_Item", "the item's code"},
    {"ERP_Item_Description", "a text"},
    {"ERP_Item_TaxCode", "a VAT rate on the line's amount, which is the same in any unit"},
    {"ERP_Item_BasePrice", "proposes a price the walk types on each line"},
    {"ERP_Item_Disabled", "a disabled item takes no new line at all"},
    {"ERP_Item_IsGood", "a service moves no stock: its lines are amounts"},
    {"ERP_Item_HomogeneousCtg", "a grouping for reports"},
    {"ERP_Item_CommodityCtg",
     "picks which lines a budget of a category scope counts, not how it counts them"},
    {"ERP_Item_Producer",
     "picks which lines a budget of a producer scope counts, not how it counts them"},
    {"ERP_Item_SaleType", "proposes the line's sale type, a kind of line the walk does not type"},
    {"ERP_Item_SaleOffset", "an account the amounts are posted to"},
    {"ERP_ItemsGoodsData_Location", "where the goods lie"},
    {"ERP_ItemsFiscalData_LastCost", "a cost of one base unit that purchases write"},
    {"ERP_ItemsFiscalData_StandardCost", "a cost of one base unit typed by hand"},
    {"ERP_ItemsFiscalData_OpeningQty", "the year's opening stock in base units"},
    {"ERP_ItemsFiscalData_OpeningValue", "the year's opening value"},
    {"QV_SaleEmpty_IsEmpty", "makes the item a container, which is counted in its own unit"},
    {"QV_SaleEmpty_DepositValue", "a container's deposit for each container"},
    {"QV_SaleEmpty_MarketListValue", "a container's market value for each container"},
    {"QV_SaleEmpty_IsOneWay", "a container's kind"},
    {"QV_SaleEmpty_IsDeposit", "a container's kind"},
    {"QV_SaleEmpty_IsBOM", "a container's kind"},
    {"QV_SaleEmpty_IsPallet", "a container's kind"},
    {"QV_Wines_Denomination", "a wine's name for the labels"},
    {"QV_Wines_WineCode", "a wine's code for the labels"},
    {"QV_Wines_Region", "a wine's region for the labels"},
    {"QV_Wines_Country", "a wine's country for the labels"},
    {"QV_Wines_WineType", "a wine's type for the labels"},
    {"QV_Wines_WineSubType", "a wine's type for the labels"},
    {"RowNo", "where the goods lie"},
    {"Bench", "where the goods lie"},
    {"PlanNo", "where the goods lie"},
    {"QV_FreeLoanItems_IsFreeLoan", "a good lent to a customer is counted piece by piece"},
    {"QV_FreeLoanItems_Amortization", "a lent good's yearly amortization"},
    {"ComparableUoM.Description", "a text"},
    {"PurchaseBarCodes.BarCode", "finds the item"},
    {"PurchaseBarCodes.Supplier", "finds the item"},
    {"ItemsPriceLists.PriceList", "proposes a price the walk types on each line"},
    {"ItemsPriceLists.ValidFrom", "proposes a price the walk types on each line"},
    {"ItemsPriceLists.Qty", "proposes a price the walk types on each line"},
    {"ItemsPriceLists.UoM", "proposes a price the walk types on each line"},
    {"ItemsPriceLists.Price", "proposes a price the walk types on each line"},
    {"ItemsPriceLists.DiscountFormula", "proposes a discount the walk types on no line"},
    {"DocVuoti.Riga", "a lent good's maintenance plan: days and hours of interventions, no goods"},
    {"DocVuoti.Intervento",
     "a lent good's maintenance plan: days and hours of interventions, no goods"},
    {"DocVuoti.DescriIntervento",
     "a lent good's maintenance plan: days and hours of interventions, no goods"},
    {"DocVuoti.Tecnico",
     "a lent good's maintenance plan: days and hours of interventions, no goods"},
    {"DocVuoti.DescriTecnico",
     "a lent good's maintenance plan: days and hours of interventions, no goods"},
    {"DocVuoti.Intervento ogni (gg)",
     "a lent good's maintenance plan: days and hours of interventions, no goods"},
    {"DocVuoti.Intervento non oltre (gg)",
     "a lent good's maintenance plan: days and hours of interventions, no goods"},
    {"DocVuoti.Ore Intervento",
     "a lent good's maintenance plan: days and hours of interventions, no goods"},
    {"DocVuoti.Note", "a lent good's maintenance plan: days and hours of interventions, no goods"},
};

// Listed documents with lines in a unit that no road enters, with why.
struct LeftOutDocument {
    const char* document;
    const char* why;
};
const std::vector<LeftOutDocument> kDocumentsLeftOut = {
    {"Calicore.QVServer.Documents.ReturnsFromCustomer",
     "returns containers alone, each counted in its own unit: no goods of several units"},
    {"Calicore.QVServer.Documents.AccInvoice",
     "the containers-only form of the accompanying invoice: no goods of several units"},
};

// The columns that are per unit of the line by design: the line's unit, its quantity in it and
// its values of one unit (price, net value, discounts; the excise line's litres of one unit of
// its quantity). They are compared brought to the base unit: the unit read as the base unit,
// the quantity times the base units in one line unit, a value divided by them; so a value of
// one unit that does not follow the unit shows. A line's excise charges (duty, stamp,
// transport, packaging levy) are the item's, of one base unit whatever the line's unit, and
// its price with excise scales them: they are compared as stored, as is what a line is worth,
// owes or weighs as a whole.
enum class PerUnit { Unit, Quantity, Value };
struct LineUnitColumn {
    const char* table;
    const char* column;
    PerUnit kind;
};
std::vector<LineUnitColumn> LineUnitColumns() {
    std::vector<LineUnitColumn> columns;
    const std::map<const char*, std::vector<const char*>> values = {
        {"ERP_PurchaseDocDetail",
         {"UnitValue", "NetPrice", "NetGoods", "PurchasePrice", "InvoiceDiscountAmount",
          "AdminDiscountAmount", "CommDiscountAmount"}},
        {"ERP_PurchaseOrdDetails",
         {"UnitValue", "NetPrice", "NetGoods", "PurchasePrice", "InvoiceDiscountAmount",
          "AdminDiscountAmount", "CommDiscountAmount"}},
        {"ERP_SaleDocDetail",
         {"UnitValue", "NetPrice", "NetGoods", "SalePrice", "InvoiceDiscountAmount",
          "AdminDiscountAmount", "CommDiscountAmount"}},
        {"ERP_SaleOrdDetails", {"UnitValue", "NetPrice", "NetGoods", "SalePrice"}},
        {"ERP_CustQuotasDetail", {"UnitValue", "NetPrice", "NetGoods", "SalePrice"}},
        {"ERP_InventoryEntriesDetail", {"UnitValue", "NetPrice"}},
        {"QV_InlandDutyDoc", {"AnhydrousLT"}},
        // An advertising movement's line is the sales line's goods, in its unit.
        {"QV_AdvMaterialDetail", {}},
    };
    for (const auto& [table, perUnit] : values) {
        // The excise line takes the unit and quantity of its purchase line.
        columns.push_back({table, "UoM", PerUnit::Unit});
        columns.push_back({table, "Qty", PerUnit::Quantity});
        for (const char* column : perUnit) columns.push_back({table, column, PerUnit::Value});
    }
    return columns;
}

// Differences that show a fault still open, left out of the walks whose names begin with
// `walks` (every walk when empty), with what they show, while it is mended; whoever mends it
// takes its lines out (CALICORE_WALK_FAULTS=run in the environment compares them all the same).
struct KnownFault {
    const char* walks;
    Allowed difference;
};
std::vector<KnownFault> KnownFaults() {
    return {};
}

// A case: a road and the unit its goods are typed in besides bottles.
struct Walk {
    const Kind* kind;
    const Road* road;
    const Typed* other;
};

std::string NameOf(const Walk& walk) {
    return std::string(walk.kind->name) + walk.road->name + "In" + walk.other->uom + walk.other->by;
}

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << NameOf(walk);
}

std::vector<Walk> Walks() {
    std::vector<Walk> walks;
    for (const Kind& kind : Kinds())
        for (const char* name : kind.roads) {
            for (const Typed& other : kOtherUnits)
                walks.push_back({&kind, &RoadNamed(name), &other});
            for (const Typed& other : kind.others)
                walks.push_back({&kind, &RoadNamed(name), &other});
        }
    return walks;
}

// --- The walk -------------------------------------------------------------------------------

// The customs file's parameters: a daily export of the tax warehouse, its folder the test's.
const Json kCustomsParameters = {{"header",
                                  {{"QV_TeleAcciseDefault_OfficeCode", "ITUF1234"},
                                   {"QV_TeleAcciseDefault_CodeUA", "UA01"},
                                   {"QV_TeleAcciseDefault_BranchProgressive", "1"},
                                   {"QV_TeleAcciseDefault_DutyRepository", "IT00DEP00001"},
                                   {"QV_TeleAcciseDefault_AnhydrousUM", "LA"},
                                   {"QV_TeleAcciseDefault_HydrateUM", "LI"}}}};

class UnitWalk : public edit_roads::EditRoads {
protected:
    // The company File("before") is a copy of.
    const Company* m_Company = nullptr;

    // The company every case of `kind` starts from, as File("before").
    void PrepareUnits(const Kind* kind = nullptr) {
        edit_roads::Change change;
        change.company = kind ? &CompanyOf(*kind) : &GoodsInUnits();
        m_Company = change.company;
        Prepare(change);
    }

    static const Company& CompanyOf(const Kind& kind) {
        if (kind.own.empty()) return GoodsInUnits();
        static std::map<std::string, Company> companies;
        static std::mutex guard;
        const std::lock_guard<std::mutex> lock(guard);
        const auto [at, made] = companies.try_emplace(kind.name, GoodsInUnits());
        if (made)
            at->second.masters.insert(at->second.masters.end(), kind.own.begin(), kind.own.end());
        return at->second;
    }

    // What `args` prints on the company before, once per build: it depends on the libraries
    // and on the company's masters.
    Json PrintedOnce(const std::string& args) const {
        std::vector<Command> asked = {{args, ""}};
        if (m_Company)
            asked.insert(asked.end(), m_Company->masters.begin(), m_Company->masters.end());
        const std::filesystem::path printed = PreparedCompany::Of(
            asked,
            [&](const std::filesystem::path& file) {
                const ProgramRun run = On(File("before"), asked[0]);
                ASSERT_EQ(run.exitCode, 0) << run.output;
                const size_t start = run.output.find_first_of("{[");
                std::ofstream(file) << run.output.substr(start == std::string::npos ? 0 : start);
            },
            ".json");
        const Json json = Json::parse(std::ifstream(printed), nullptr, false);
        EXPECT_FALSE(json.is_discarded()) << args << " printed no JSON: " << printed;
        return json.is_discarded() ? Json() : json;
    }

    // The grid of `document`'s lines counted in a unit, as `describe` shows it: null when none.
    static const Json* LinesGrid(const Json& described) {
        if (!described.contains("grids")) return nullptr;
        for (const Json& grid : described["grids"]) {
            std::set<std::string> columns;
            for (const Json& column : grid.value("columns", Json::array()))
                if (column.contains("stored")) columns.insert(column["name"].get<std::string>());
            if (columns.count("Item") && columns.count("UoM") && columns.count("Qty")) return &grid;
        }
        return nullptr;
    }

    // The goods of `kind` on the road's document, typed in `typed`, on the company `name`; the
    // columns of `by` typed last (its packs count `kind.scale` times too).
    void EnterGoods(const Kind& kind, const Road& road, const Typed& typed, const std::string& name,
                    const Typed& by) const {
        const Json described = PrintedOnce(std::string("describe ") + road.document);
        const Json* grid = LinesGrid(described);
        ASSERT_NE(grid, nullptr) << road.document << " has no lines in a unit";
        // The kind's columns before the quantity, which they may make act.
        Json line = {{"Item", kind.item}};
        line.update(kind.line);
        line.update(Json{
            {"UoM", typed.uom}, {"Qty", typed.qty * kind.scale}, {"UnitValue", typed.unitValue}});
        line.update(road.line);
        for (const auto& [column, value] : by.line.items())
            line[column] = column == "Packs" ? Json(value.get<int>() * kind.scale) : value;
        const Json description = {
            {"header", road.header}, {"grid", (*grid)["id"].dump()}, {"lines", {line}}};
        CompanyRows::Copy(File("before"), File(name));
        const ProgramRun run =
            On(File(name), {std::string("doc ") + road.document, description.dump()});
        ASSERT_EQ(run.exitCode, 0) << road.document << " in " << typed.uom << "\n" << run.output;
        ASSERT_NO_FATAL_FAILURE(Enter(File(name), road.after));
        ASSERT_EQ(Next(File(name)).exitCode, 0);
    }

    // The company `name`, the columns per line unit brought to the base unit from `typed`.
    CompanyRows::Rows RowsOf(const std::string& name, const std::vector<Allowed>& allowed,
                             const Typed& typed) const {
        const std::vector<LineUnitColumn> perUnit = LineUnitColumns();
        const auto read = [&](const std::string& table, const std::string& column,
                              const std::string& quoted) -> std::string {
            for (const LineUnitColumn& c : perUnit) {
                if (table != c.table || column != c.column) continue;
                const std::string typedHere = std::string("\"UoM\" = '") + typed.uom + "'";
                const std::string factor = std::to_string(typed.baseUnits);
                switch (c.kind) {
                    case PerUnit::Unit:
                        return "CASE WHEN " + typedHere + " THEN '" + kBottles.uom + "' ELSE " +
                               quoted + " END";
                    case PerUnit::Quantity:
                        return "ROUND(CASE WHEN " + typedHere + " THEN " + quoted + " * " + factor +
                               " ELSE " + quoted + " END, 6)";
                    case PerUnit::Value:
                        return "ROUND(CASE WHEN " + typedHere + " THEN " + quoted + " / " + factor +
                               ".0 ELSE " + quoted + " END, 6)";
                }
            }
            return "";
        };
        return CompanyRows::Of(
            File(name),
            [&](const std::string& table, const std::string& column) {
                return edit_roads::LeftOut(table, column, allowed, edit_roads::Compared::Change);
            },
            read);
    }

    // What the documents entered on the company `name` after `base` count of their goods,
    // whatever the unit: the packs and pallets of their lines (the columns of `road`'s lines grid
    // that `describe` names so), their goods in base units, and the containers their empties grid
    // delivers; the rows `name` holds beyond those of `base`.
    std::string Counted(const Road& road, const std::string& name, const std::string& base) const {
        const Json described = PrintedOnce(std::string("describe ") + road.document);
        std::vector<std::string> selects;
        for (const Json& grid : described.value("grids", Json::array())) {
            std::string table;
            std::set<std::string> columns;
            std::set<std::string> counted;
            for (const Json& column : grid.value("columns", Json::array())) {
                const std::string stored = column.value("stored", "");
                const size_t dot = stored.find('.');
                if (dot == std::string::npos) continue;
                table = stored.substr(0, dot);
                const std::string own = stored.substr(dot + 1);
                columns.insert(own);
                if (own.find("Pack") != std::string::npos ||
                    own.find("Pallet") != std::string::npos)
                    counted.insert(own);
            }
            const std::string beyond =
                " WHERE rowid > (SELECT IFNULL(MAX(rowid), 0) FROM base." + table + ")";
            if (columns.count("Item") && columns.count("UoM") && columns.count("Qty")) {
                std::string select;
                for (const std::string& column : counted)
                    select += (select.empty() ? "'" : " || ' ' || '") + column + "=' || IFNULL(\"" +
                              column + "\", '')";
                // And the goods themselves, brought to base units by the item's own units.
                if (!select.empty())
                    selects.push_back(
                        "SELECT " + select +
                        " || ' base=' || ROUND(\"Qty\" * IFNULL((SELECT u.BaseUoMQty / CASE "
                        "WHEN u.ComparableQty = 0 THEN 1 ELSE u.ComparableQty END FROM "
                        "ERP_ItemsComparableUoM u WHERE u.Item = line.\"Item\" AND "
                        "u.ComparableUoM = line.\"UoM\"), 1), 6) FROM " +
                        table + " line" + beyond + " ORDER BY rowid");
            } else if (columns.count("Empty") && columns.count("TotalDeliveredQty")) {
                selects.push_back("SELECT Empty || ' delivered ' || SUM(TotalDeliveredQty) FROM " +
                                  table + beyond + " GROUP BY Empty ORDER BY Empty");
            }
        }
        EXPECT_FALSE(selects.empty()) << road.document << " counts no packs";
        SqlConnection company;
        company.Open(File(name).string(), false);
        company.Execute("ATTACH DATABASE '" + File(base).string() + "' AS base");
        std::string counted;
        for (const std::string& select : selects)
            for (const auto& row : company.Query(select))
                for (const DbValue& value : row)
                    if (const std::string* text = std::get_if<std::string>(&value))
                        counted += *text + "\n";
        return counted;
    }

    // The customs file of the day's movements on the company `name`, as the export writes it
    // into the test's folder (the same parameters on either company); taken away once read, so
    // the next export writes it afresh.
    std::string CustomsFile(const std::string& name) const {
        const std::filesystem::path folder = File("customs").replace_extension();
        std::filesystem::create_directories(folder);
        Json parameters = kCustomsParameters;
        parameters["header"]["QV_TeleAcciseDefault_PathFile"] = folder.string();
        EXPECT_NO_FATAL_FAILURE(
            Enter(File(name),
                  {{"doc Calicore.QVTeleAccise.Documents.TeleAcciseDefault", parameters.dump()},
                   {"run Calicore.QVTeleAccise.BatchDocuments.ExportDogana", "{}"}}));
        const std::filesystem::path file = folder / "UA010310.C01";
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        std::filesystem::remove(file);
        return bytes;
    }

    // The functions' answers on the company `name`, one line each; those of a function
    // `allowed` names are left out.
    std::string Answers(const Walk& walk, const std::string& name,
                        const std::vector<Allowed>& allowed) const {
        std::vector<std::string> calls = walk.road->calls;
        calls.insert(calls.end(), walk.kind->calls.begin(), walk.kind->calls.end());
        std::string answers;
        for (const std::string& call : calls) {
            bool leftOut = false;
            for (const Allowed& a : allowed) leftOut = leftOut || call.rfind(a.table, 0) == 0;
            if (leftOut) continue;
            // The options before the function: what follows it are its arguments.
            const ProgramRun run =
                Calicore("call --db '" + File(name).string() + "' --date 2026-03-10 " + call);
            EXPECT_EQ(run.exitCode, 0) << call << "\n" << run.output;
            answers += call + " = " + run.output + "\n";
        }
        return answers;
    }
};

class UnitWalkTest : public UnitWalk, public ::testing::WithParamInterface<Walk> {
protected:
    void SetUp() override {
        EditRoads::SetUp();
        ASSERT_NO_FATAL_FAILURE(PrepareUnits(GetParam().kind));
    }

    // What this walk leaves out of the comparison: the columns per line unit, the road's own,
    // and the faults still open (unless CALICORE_WALK_FAULTS=run).
    std::vector<Allowed> LeftOutHere() const {
        std::vector<Allowed> allowed = GetParam().road->allowed;
        const char* faults = std::getenv("CALICORE_WALK_FAULTS");
        if (faults && std::string(faults) == "run") return allowed;
        for (const KnownFault& fault : KnownFaults())
            if (NameOf(GetParam()).rfind(fault.walks, 0) == 0) allowed.push_back(fault.difference);
        return allowed;
    }
};

TEST_P(UnitWalkTest, TheSameGoodsInAnyUnitLeaveTheSameCompany) {
    const Walk& walk = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterGoods(*walk.kind, *walk.road, kBottles, "bottles", *walk.other));
    ASSERT_NO_FATAL_FAILURE(EnterGoods(*walk.kind, *walk.road, *walk.other, "other", *walk.other));
    // The customs file sends what the road stored of an item the excise management exports.
    if (walk.road->customs && walk.kind->options.value("QV_InlandDutyItems_Export", false)) {
        const std::string bottles = CustomsFile("bottles");
        ASSERT_FALSE(bottles.empty()) << "the customs file sends nothing of " << walk.kind->item;
        EXPECT_EQ(CustomsFile("other"), bottles)
            << "the customs file of the goods typed in " << walk.other->uom;
    }
    const std::vector<Allowed> allowed = LeftOutHere();
    std::string why;
    for (const Allowed& a : allowed)
        why += std::string("left out: ") + a.table + "." + (a.column ? a.column : "*") + " (" +
               a.why + ")\n";
    EXPECT_EQ(CompanyRows::Difference(RowsOf("other", allowed, *GetParam().other),
                                      RowsOf("bottles", allowed, kBottles), 20),
              "")
        << "typed in " << GetParam().other->uom << " (+) against in bottles (-)\n"
        << why;
    EXPECT_EQ(Answers(walk, "other", allowed), Answers(walk, "bottles", allowed));
    if (!walk.road->countsAs) return;
    // An order or a quotation counts, in any unit, the packs, pallets and containers of the
    // note of the same goods, and the note delivering it counts them again.
    const Road& note = RoadNamed(walk.road->countsAs);
    ASSERT_NO_FATAL_FAILURE(EnterGoods(*walk.kind, note, kBottles, "note", *walk.other));
    const std::string noted = Counted(note, "note", "before");
    EXPECT_FALSE(noted.empty());
    EXPECT_EQ(Counted(*walk.road, "bottles", "before"), noted) << "in bottles";
    EXPECT_EQ(Counted(*walk.road, "other", "before"), noted) << "in " << walk.other->uom;
    if (walk.road->deliveredBy.empty()) return;
    CompanyRows::Copy(File("other"), File("delivered"));
    ASSERT_NO_FATAL_FAILURE(Enter(File("delivered"), walk.road->deliveredBy));
    EXPECT_EQ(Counted(RoadNamed(walk.road->deliveredAs), "delivered", "other"), noted)
        << "carried on from " << walk.other->uom;
}

INSTANTIATE_TEST_SUITE_P(Walks, UnitWalkTest, ::testing::ValuesIn(Walks()),
                         [](const auto& info) { return NameOf(info.param); });

// The item records' options as `describe` of the items document gives them on the walk's
// company: every stored field, and every stored column of its grids as GRID.COLUMN. Each is set
// on a walked kind's item or named as one whose figure no unit changes; an enumeration a kind
// sets is walked in each of its values, unless it is so named.
class UnitWalkKindsTest : public UnitWalk {
protected:
    void SetUp() override {
        EditRoads::SetUp();
        ASSERT_NO_FATAL_FAILURE(PrepareUnits());
    }

    // The stored options `described` offers, with their enumeration's values (none for others).
    static std::map<std::string, std::set<long long>> Options(const Json& described) {
        std::map<std::string, std::set<long long>> options;
        const auto add = [&](const std::string& name, const Json& field) {
            if (!field.contains("stored") || field.value("readOnly", false)) return;
            std::set<long long>& values = options[name];
            for (const Json& item : field.value("items", Json::array()))
                if (item.is_object()) values.insert(item["value"].get<long long>());
        };
        for (const Json& field : described.value("fields", Json::array()))
            add(field["name"].get<std::string>(), field);
        for (const Json& grid : described.value("grids", Json::array()))
            for (const Json& column : grid.value("columns", Json::array()))
                add(grid["name"].get<std::string>() + "." + column["name"].get<std::string>(),
                    column);
        return options;
    }

    // The values the masters of `document` set: header fields, and grid columns as
    // GRID.COLUMN; of the items document, only those of a walked kind's item.
    static std::map<std::string, std::set<std::string>> Set(const std::string& document) {
        std::set<std::string> kindItems;
        for (const Kind& kind : Kinds()) kindItems.insert(kind.item);
        std::map<std::string, std::set<std::string>> set;
        std::vector<Command> masters = GoodsInUnits().masters;
        for (const Kind& kind : Kinds())
            masters.insert(masters.end(), kind.own.begin(), kind.own.end());
        for (const Command& master : masters) {
            const std::vector<std::string> words = RoadCompanies::Words(master.args);
            if (words.size() < 2 || words[0] != "doc" || words[1] != document) continue;
            const Json json = Json::parse(master.json, nullptr, false);
            if (!json.is_object()) continue;
            const Json header = json.value("header", Json::object());
            if (document == "ERP.Items.Documents.Items") {
                std::string item = header.value("ERP_Item_Item", std::string());
                if (const size_t key = master.args.find("Item="); key != std::string::npos)
                    item = master.args.substr(key + 5);
                if (!kindItems.count(item)) continue;
            }
            for (const auto& [name, value] : header.items()) set[name].insert(value.dump());
            std::vector<std::pair<std::string, Json>> grids;
            if (json.contains("grid"))
                grids.push_back({json["grid"], json.value("lines", Json::array())});
            for (const Json& command : json.value("commands", Json::array()))
                if (command.is_object() && command.contains("grid"))
                    grids.push_back({command["grid"], command.value("lines", Json::array())});
            for (const auto& [grid, lines] : grids)
                for (const Json& line : lines)
                    for (const auto& [name, value] : line.items())
                        set[grid + "." + name].insert(value.dump());
        }
        return set;
    }
};

TEST_F(UnitWalkKindsTest, EveryOptionOfTheItemRecordsIsWalkedOrChangesNoFigure) {
    // The options of the walk's company, and those a kind's own company offers besides.
    auto options = Options(PrintedOnce("describe ERP.Items.Documents.Items"));
    ASSERT_FALSE(options.empty());
    for (const Kind& kind : Kinds()) {
        if (kind.own.empty()) continue;
        ASSERT_NO_FATAL_FAILURE(PrepareUnits(&kind));
        options.merge(Options(PrintedOnce("describe ERP.Items.Documents.Items")));
    }
    // BEER's options are those the company enters it with.
    auto set = Set("ERP.Items.Documents.Items");
    for (const Command& master : RoadCompanies::IntraEU()) {
        const Json json = Json::parse(master.json, nullptr, false);
        const Json header = json.is_object() ? json.value("header", Json::object()) : Json();
        if (!header.is_object() || header.value("ERP_Item_Item", "") != "BEER") continue;
        for (const auto& [name, value] : header.items()) set[name].insert(value.dump());
        for (const Json& line : json.value("lines", Json::array()))
            for (const auto& [name, value] : line.items())
                set["ComparableUoM." + name].insert(value.dump());
    }
    std::map<std::string, const char*> named;
    for (const NotAFigure& n : kNotFigures) {
        named[n.option] = n.why;
        EXPECT_TRUE(options.count(n.option)) << n.option << " is named but no longer described";
    }
    for (const auto& [option, values] : options) {
        if (named.count(option)) continue;
        // The grid's own row key, and the unit a row defines, are what every kind has.
        if (option == "ComparableUoM.ComparableUoM") continue;
        const auto walked = set.find(option);
        if (walked == set.end()) {
            ADD_FAILURE() << option << " is set on no walked kind and not named as changing no "
                          << "figure";
            continue;
        }
        for (const long long value : values)
            EXPECT_TRUE(walked->second.count(std::to_string(value)))
                << option << " is walked, but not in its value " << value;
    }
}

// The agreements' rules as `describe` gives them: each value of an enumeration of their tables
// (a customer budget's target and scope, an advertising category's base, an advertising good's,
// a supplier plan discount's kind) is set on the walked company, or named with why no unit
// changes what it gives: a rule that counts quantities is walked.
struct AgreementRuleLeftOut {
    const char* column;
    long long value;
    const char* why;
};
const std::vector<AgreementRuleLeftOut> kAgreementRulesLeftOut = {
    {"ItemSuppAdminDiscounts.DiscountType", 459800577,
     "a percentage of the line's amount, as the invoice and commercial percentages walked are"},
    {"CustomerBudget.TipoBudget", 459603969,
     "an amount target sums the lines' amounts, the same in any unit"},
    {"CustomerBudget.TipoCalcolo", 459669505,
     "a scope picks which lines count, not how they are counted"},
    {"CustomerBudget.TipoCalcolo", 459669506,
     "a scope picks which lines count, not how they are counted"},
    {"CustomerBudget.TipoCalcolo", 459669507,
     "a scope picks which lines count, not how they are counted"},
};

TEST_F(UnitWalkKindsTest, EveryQuantityRuleOfTheAgreementsIsWalked) {
    size_t rules = 0;
    for (const char* document :
         {"ERP.CustomersSuppliers.Documents.Customers",
          "Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory", "ERP.Items.Documents.Items",
          "ERP.Items.Documents.ItemsSuppliers"}) {
        const auto options = Options(PrintedOnce(std::string("describe ") + document));
        const auto set = Set(document);
        for (const auto& [option, values] : options) {
            if (values.empty()) continue;
            // The agreements' own columns: an advertising good's or category's, a budget's, and
            // the supplier's plan discounts (an amount a unit, or a percentage).
            if (option.find("QV_Adv") != 0 && option.find("CustomerBudget.") != 0 &&
                option.find("ItemSupp") != 0)
                continue;
            for (const long long value : values) {
                ++rules;
                bool leftOut = false;
                for (const AgreementRuleLeftOut& l : kAgreementRulesLeftOut)
                    leftOut = leftOut || (option == l.column && value == l.value);
                const auto walked = set.find(option);
                EXPECT_TRUE(leftOut ||
                            (walked != set.end() && walked->second.count(std::to_string(value))))
                    << document << ": " << option << " = " << value
                    << " is walked by no kind and not named as changing no figure";
            }
        }
    }
    EXPECT_GE(rules, 14u) << "describe gives fewer rules of the agreements than they have";
}

// Every document `list` offers whose lines are counted in a unit is walked by a road above, or
// left out saying why.
class UnitWalkDocumentsTest : public UnitWalk {};

TEST_F(UnitWalkDocumentsTest, EveryDocumentWithLinesInAUnitIsWalked) {
    ASSERT_NO_FATAL_FAILURE(PrepareUnits());
    const Json listed = PrintedOnce("list");
    ASSERT_TRUE(listed.is_array());
    std::vector<std::string> documents;
    for (const Json& entry : listed) {
        if (entry.value("kind", std::string()) != "document") continue;
        const std::string name = entry["namespace"].get<std::string>();
        documents.push_back(name.substr(name.find('.') + 1));
    }
    // Described a few at once, each kept once per build, before the walk reads them: one after
    // the other, a build's first run waits for every description in turn.
    for (size_t first = 0; first < documents.size(); first += 4) {
        std::vector<std::future<void>> described;
        for (size_t i = first; i < std::min(first + 4, documents.size()); ++i)
            described.push_back(std::async(std::launch::async, [this, &documents, i] {
                PrintedOnce("describe " + documents[i]);
            }));
        for (auto& done : described) done.get();
    }
    // Described first, judged after: a failure keeps the next description from being kept.
    std::vector<std::string> withUnits;
    for (const std::string& document : documents)
        if (LinesGrid(PrintedOnce("describe " + document))) withUnits.push_back(document);
    EXPECT_FALSE(withUnits.empty()) << "list offers no document with lines in a unit";
    for (const std::string& document : withUnits) {
        bool walked = false;
        for (const Road& road : Roads()) walked = walked || document == road.document;
        for (const LeftOutDocument& left : kDocumentsLeftOut)
            walked = walked || document == left.document;
        EXPECT_TRUE(walked) << document << " has lines in a unit and is walked by no road";
    }
}

// The figures themselves, beside their sameness: 360 bottles of an intra-EU supplier typed as
// 30 cases pay the duty of 360 bottles (12 degrees x 0.33 hl x 360 = 1426 hectolitre-degrees
// at 2.00), added as the document's duty line; 24 bottles of the national supplier typed as 2
// cases get 0.50 a bottle, 12.00, settled by credit note.
class UnitFiguresTest : public UnitWalk {
protected:
    void SetUp() override {
        EditRoads::SetUp();
        ASSERT_NO_FATAL_FAILURE(PrepareUnits());
    }

    // A purchase invoice of BEER in cases from `supplier`, on the company `name`.
    void Invoice(const std::string& name, const char* supplier, int cases) const {
        const Json description = {
            {"header",
             {{"ERP_PurchaseDoc_Supplier", supplier},
              {"ERP_PurchaseDoc_Reason", "ACQ"},
              {"ERP_PurchaseDoc_LogNo", "P1"}}},
            {"grid", "41119"},
            {"lines", {{{"Item", "BEER"}, {"UoM", "CT"}, {"Qty", cases}, {"UnitValue", 14.4}}}}};
        CompanyRows::Copy(File("before"), File(name));
        const ProgramRun run =
            On(File(name), {"doc ERP.Purchases.Documents.Invoice", description.dump()});
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    double Stored(const std::string& name, const std::string& sql) const {
        SqlConnection company;
        company.Open(File(name).string(), false);
        const auto rows = company.Query(sql);
        if (rows.size() != 1 || rows[0].empty()) {
            ADD_FAILURE() << "not one row: " << sql;
            return 0;
        }
        const double* value = std::get_if<double>(&rows[0][0]);
        return value ? *value : 0;
    }
};

TEST_F(UnitFiguresTest, CasesPayTheDutyAndGetTheDiscountsOfTheirBottles) {
    ASSERT_NO_FATAL_FAILURE(Invoice("eu", "EU", 30));
    EXPECT_DOUBLE_EQ(Stored("eu", "SELECT TotHL FROM QV_InlandDutyDoc"), 1426);
    EXPECT_DOUBLE_EQ(Stored("eu", "SELECT InlandDuty FROM QV_InlandDutyDoc"), 2852);
    EXPECT_DOUBLE_EQ(
        Stored("eu", "SELECT LineAmount FROM ERP_PurchaseDocDetail WHERE Item = 'DUTY'"), 2852);
    ASSERT_NO_FATAL_FAILURE(Invoice("national", "NAT", 2));
    EXPECT_DOUBLE_EQ(Stored("national", "SELECT CreditNoteDiscount FROM QV_PurchaseAdminDiscounts"),
                     12);
    // 0.50 a bottle off each case; the percentages are the same in any unit.
    EXPECT_DOUBLE_EQ(Stored("national", "SELECT AdminDiscountAmount FROM ERP_PurchaseDocDetail"),
                     6);
}

}  // namespace unit_walk
