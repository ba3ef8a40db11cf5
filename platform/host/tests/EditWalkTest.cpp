// The second write of every document of the sales, purchase, order, quotation, loan and cargo
// roads, walked over every header field a derived row reads: its customer or supplier, branch,
// storage, date and inventory reason, found by what `calicore describe` says of the document's
// fields (a lookup on the parties, branches, storages or reasons, a date the document stores),
// so that a field added later is walked too; and over its lines (a middle one deleted, one
// added) and a parameter changed between the two saves. A field of those kinds on a road that
// has no values for its kind fails EveryFieldADerivedRowReadsIsWalked. On the sales empties it
// also walks a reason cleared, the empties operation unticked and the masters of the grid's
// manual rows changed between the two saves. Each case holds what
// EditRoads holds: A changed into B leaves the company of B entered, A deleted the company without
// A, and the change killed at any commit A or B.
//
// The cases run on two companies each made once (PreparedCompany): one for the sales side, one
// for the purchase side, rich enough that every module acts on what the walk changes.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EditRoads.h"
#include "PreparedCompany.h"
#include "RoadCompanies.h"

namespace edit_walk {

using edit_roads::Allowed;
using edit_roads::Change;
using edit_roads::Command;
using edit_roads::Company;
using edit_roads::Compared;
using edit_roads::Deletion;
using Json = nlohmann::ordered_json;

// The kinds of header field a derived row reads.
enum class Role { Party, Branch, Storage, Date, Reason };

const char* RoleName(Role role) {
    switch (role) {
        case Role::Party:
            return "Party";
        case Role::Branch:
            return "Branch";
        case Role::Storage:
            return "Storage";
        case Role::Date:
            return "Date";
        case Role::Reason:
            return "Reason";
    }
    return "";
}

// The role of a described header field the document stores, if it has one.
bool RoleOf(const Json& field, Role& role) {
    if (!field.contains("stored")) return false;
    if (field.contains("lookup")) {
        const std::string looked = field["lookup"].value("table", std::string());
        if (looked == "ERP_CustSupp")
            role = Role::Party;
        else if (looked == "ERP_CustSuppBranches")
            role = Role::Branch;
        else if (looked == "ERP_Storages")
            role = Role::Storage;
        else if (looked == "ERP_InventoryReasons")
            role = Role::Reason;
        else
            return false;
        return true;
    }
    if (field.value("type", std::string()) != "date") return false;
    role = Role::Date;
    return true;
}

// What a walk changes.
enum class Walked {
    Field,
    LineDeleted,
    LineAdded,
    Parameter,
    // The sales side's empties: a reason given in A cleared; the empties operation unticked;
    // the masters of the grid's manual rows changed between the two saves.
    ReasonCleared,
    EmptiesUnticked,
    ManualRowsMasters
};

// The two values of a role: A's and B's.
struct Values {
    std::string a;
    std::string b;
};

// A document kind the walk goes through, on its company.
struct Road {
    const char* name;
    const char* document;
    const Company* company;
    // The column of the stored record that names it.
    const char* key;
    // A's header, its fields by name in the order typed; then its grid (empty: the first).
    Json header;
    std::string grid;
    // Three lines: the second is the one deleted; the third the one added to the first two.
    std::vector<Json> lines;
    // The values each walked role takes, and those of single fields where they differ.
    std::map<Role, Values> values;
    std::map<std::string, Values> fieldValues;
    // What a change of the parameter does: typed between A and its change, and before B.
    std::vector<Command> parameter;
    std::vector<Command> before = {};
    std::vector<Command> after = {};
    std::vector<Allowed> allowed = {};
    Deletion deletion = Deletion::Removes;
    // The intended differences of a line deleted.
    std::vector<Allowed> lineDeleted = {};
    // No line is taken away once `after` carried them on: a plan's line names each, and the
    // save is refused naming the plan (the refusal is walked with the uses of the line's kind).
    bool linesKept = false;
    // Roles walked back as well, from B's value to A's: a reason cleared, and given back.
    std::set<Role> back = {};
};

// A case: a road and what it walks (a role's fields, found when the case runs).
struct Walk {
    const Road* road;
    Walked walked;
    Role role = Role::Party;
};

std::string NameOf(const Walk& walk) {
    switch (walk.walked) {
        case Walked::Field:
            return std::string(walk.road->name) + RoleName(walk.role);
        case Walked::LineDeleted:
            return std::string(walk.road->name) + "MiddleLineDeleted";
        case Walked::LineAdded:
            return std::string(walk.road->name) + "LineAdded";
        case Walked::Parameter:
            return std::string(walk.road->name) + "ParameterBetween";
        case Walked::ReasonCleared:
            return std::string(walk.road->name) + "ReasonCleared";
        case Walked::EmptiesUnticked:
            return std::string(walk.road->name) + "EmptiesUnticked";
        case Walked::ManualRowsMasters:
            return std::string(walk.road->name) + "ManualRowsMastersBetween";
    }
    return "";
}

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << NameOf(walk);
}

// --- The companies --------------------------------------------------------------------------

constexpr const char* kItems = "doc ERP.Items.Documents.Items";
const Command kSecondStorage = {"doc ERP.Inventory.Documents.Storages", R"({"header": {
    "ERP_Storages_Storage": "DEP2", "ERP_Storages_Description": "Deposito due"}})"};
constexpr const char* kFiscalYear2025 =
    R"({"header": {"ERP_CompanyFiscalYears_FiscalYear": 2025}})";

// The demo with excise on BIRRA66, a second branch B2 of BAR01, BAR01's own deposit of 2.50 on
// CASSA12 (the container's is 3.00), a second storage DEP2, the vehicle V1 and the weight of a
// case of BIRRA66, and the fiscal year before the demo's: a sales document makes crates,
// excise, loans and cargo plans act, and a customer changed or a date moved changes what they
// derive.
const Company& SalesSide() {
    static const Company company{
        true,
        {{"doc ERP.Company.Documents.FiscalYears", kFiscalYear2025},
         {std::string(kItems) + " --key Item=BIRRA66", R"({"header": {
             "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_InlandDutyType":
             459014145, "QV_InlandDutyItems_InlandDutyAmount": 0.5,
             "QV_InlandDutyItems_Hectoliters": 0.0066, "QV_InlandDutyItems_Degree": 5},
             "lines": [{"row": 1, "GrossWeight": 9.5}]})"},
         {"doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
          R"({"lines": [{"Branch": "B2", "CompanyName": "Bar Centrale - Due"}]})"},
         {"doc ERP.Items.Documents.ItemsCustomers", R"({"header": {"ERP_ItemCustomers_Item":
             "CASSA12", "ERP_ItemCustomers_Customer": "BAR01", "QV_EmptyCustomer_IsActiveInfo":
             true, "QV_EmptyCustomer_DepositValue": 2.5}})"},
         kSecondStorage,
         {"doc Calicore.RovirAdAvorov.Documents.Vehicles", R"({"header": {
             "VE_Vehicles_Vehicle": "V1", "VE_Vehicles_GrossWeight": 3500,
             "VE_Vehicles_GrossVolume": 10}})"}}};
    return company;
}

// The demo's supplier BIRRIFICIO (national, with its commercial plan from New Year's Day and
// its own deposit on CASSA12, in which it delivers BIRRA66 counted by packs) and the intra-EU
// supplier EU of BIRRA66 (no plan, no container values of its own, the duty added as the item
// DUTY under the template INTRA); BIRRIFICIO's branch F1; BIRRA66 an excise good whose
// purchases of ACQ go into register B; the reason RESO of goods returned to a supplier, a
// second storage DEP2 and the fiscal year before the demo's.
const Company& PurchaseSide() {
    static const Company company = [] {
        std::vector<Command> masters = {
            {"doc ERP.Company.Documents.FiscalYears", kFiscalYear2025},
            kSecondStorage,
            {"doc ERP.Inventory.Documents.InventoryReasons",
             R"({"header": {"ERP_InventoryReasons_Reason": "RESO"}})"},
            {"doc ERP.CustomersSuppliers.Documents.Suppliers --key CustSupp=BIRRIFICIO",
             R"({"lines": [{"Branch": "F1", "CompanyName": "Birrificio - Magazzino"}]})"},
            RoadCompanies::Account("OWED"),
            RoadCompanies::Account("EXCISE"),
        };
        const std::vector<Command> supplier = RoadCompanies::IntraEUSupplier();
        masters.insert(masters.end(), supplier.begin(), supplier.end());
        const std::vector<Command> empties = RoadCompanies::DemoPurchaseEmpties("3.5", true);
        masters.insert(masters.end(), empties.begin(), empties.end());
        masters.insert(masters.end(), {{"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
             "ERP_ItemSuppliers_Item": "BIRRA66", "ERP_ItemSuppliers_Supplier": "EU"}})"},
                                       {std::string(kItems) + " --key Item=BIRRA66", R"({"header": {
             "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_InlandDutyType":
             459014145, "QV_InlandDutyItems_InlandDutyAmount": 0.5,
             "QV_InlandDutyItems_Hectoliters": 0.0066, "QV_InlandDutyItems_Degree": 5,
             "QV_InlandDutyItems_Export": true}})"}});
        return Company{true, masters};
    }();
    return company;
}

// --- The roads ------------------------------------------------------------------------------

// A customer's own deposit on a crate and another crate's deposit changed between the two
// saves: the crates of the change are valued at the new ones, as those of B entered after it.
const std::vector<Command> kSalesDepositChanged = {
    {"doc ERP.Items.Documents.ItemsCustomers --key 'Item=CASSA12&Customer=BAR01'",
     R"({"header": {"QV_EmptyCustomer_DepositValue": 2.8}})"},
    {std::string(kItems) + " --key Item=CASSA6", R"({"header": {
        "QV_SaleEmpty_DepositValue": 2.5}})"}};
const std::vector<Command> kPurchaseDepositChanged = {
    {"doc ERP.Items.Documents.ItemsSuppliers --key 'Item=CASSA12&Supplier=BIRRIFICIO'",
     R"({"header": {"QV_PurchaseEmpty_DepositValue": 4.5}})"}};
// The masters a manual row of the sales empties grid takes its values from, changed between the
// two saves: BAR01's own deposit on CASSA12, the deposit and market-list value of CASSA6.
const std::vector<Command> kSalesManualRowsMasters = [] {
    std::vector<Command> changed = kSalesDepositChanged;
    changed.push_back({std::string(kItems) + " --key Item=CASSA6", R"({"header": {
        "QV_SaleEmpty_MarketListValue": 1.2}})"});
    return changed;
}();
// Manual rows of the empties grid: CASSA12 as BAR01's own record values it, CASSA6 with a
// deposit typed (its market-list value is the container's).
const Json kManualRows = {
    {"grid", "Vuoti"},
    {"lines",
     {{{"Vuoto", "CASSA12"}, {"ManualReturnedQty", 1}},
      {{"Vuoto", "CASSA6"}, {"ManualReturnedQty", 1}, {"Val.Cauzionale", 1.75}}}}};
const Command kCargoWizard = {"run Calicore.RovirAdAvorov.BatchDocuments.WizardCargoPlan",
                              R"({"pages": [{}, {"header": {"DataConsegna": "2026-03-10"}},
    {"grid": "WizardCargoPlanBody", "lines": [{"row": 1, "Automezzo": "V1"}]}, {}, {}]})"};

// BAR01 (two branches, its own deposit on CASSA12) and ENO02 (neither).
const Values kCustomers{"BAR01", "ENO02"};
// BIRRIFICIO (national, its plan, its own deposit on CASSA12) and EU (intra-EU, neither).
const Values kSuppliers{"BIRRIFICIO", "EU"};
// Across New Year's Day: another fiscal year, before the plan.
const Values kDates{"2026-03-10", "2025-12-20"};
const Values kStorages{"SEDE", "DEP2"};

Json SalesLine(const char* item, int packs) {
    return {{"Item", item}, {"Packs", packs}};
}
// A purchase line; a bill counts its packs in "Packs", an invoice or credit note in "NoOfPacks".
Json PurchaseLine(const char* packsColumn, const char* item, const char* unit, int packs,
                  double price) {
    return {{"Item", item}, {"UoM", unit}, {packsColumn, packs}, {"UnitValue", price}};
}
std::vector<Json> Bought(const char* packsColumn) {
    return {PurchaseLine(packsColumn, "BIRRA66", "CS", 2, 12),
            PurchaseLine(packsColumn, "ACQUA1L", "BT", 6, 0.3),
            PurchaseLine(packsColumn, "BIRRA66", "BT", 6, 1.2)};
}
Json ReturnedLine(const char* item, const char* unit, int qty) {
    return {{"Item", item}, {"UoM", unit}, {"Qty", qty}, {"UnitValue", 10}};
}
Json LoanLine(const char* serial) {
    return {{"Item", "FRIGO"}, {"Qty", 1}, {"SerialNo", serial}};
}

// An inventory entry's line keeps its number for the loan movement that names it: a removed
// line's number is not given to the lines after it, as B entered afresh numbers them.
const std::vector<Allowed> kEntryLineNumbers = {
    {"ERP_InventoryEntriesDetail", "Line", "entry lines keep their numbers", Compared::Change},
    {"QV_FreeLoanMoviments", "InvEntryLine", "entry lines keep their numbers", Compared::Change}};

// A cargo plan's line keeps its number when the order line it carried goes: the lines after it
// keep theirs, as lines that others follow do, where a plan made afresh numbers them anew.
const std::vector<Allowed> kPlanLineNumbers = {
    {"CP_CargoPlanDetail", "Line", "plan lines keep their numbers", Compared::Change}};

std::vector<Road> SalesRoads() {
    const std::vector<Json> goods = {SalesLine("BIRRA66", 2), SalesLine("ACQUA1L", 3),
                                     SalesLine("BIRRA66", 1)};
    const std::map<Role, Values> sale = {{Role::Party, kCustomers},
                                         {Role::Date, kDates},
                                         {Role::Branch, {"B1", "B2"}},
                                         {Role::Storage, kStorages},
                                         {Role::Reason, {"", "VEN"}}};
    // A document's goods reason given later; its returned goods' reason likewise.
    const std::map<std::string, Values> reasons = {
        {"ERP_SaleDoc_ReturnInventoryReason", {"", "RESC"}}};
    // An invoice or credit note moves no goods of its own: it has no reason or storage.
    std::map<Role, Values> billed = sale;
    billed.erase(Role::Reason);
    billed.erase(Role::Storage);
    std::map<Role, Values> returned = sale;
    returned[Role::Reason] = {"", "RESC"};
    const Json customer = {{"ERP_SaleDoc_CustSupp", "BAR01"}};
    Json sold = customer;
    sold["ERP_SaleDoc_InventoryReason"] = "VEN";
    Json takenBack = customer;
    takenBack["ERP_SaleDoc_InventoryReason"] = "RESC";
    const Json lent = {{"ERP_SaleDoc_CustSupp", "BAR01"},
                       {"ERP_SaleDoc_InventoryReason", "CONSC"},
                       {"ERP_SaleDocShipping_Branch", "B1"}};
    const Json order = {{"ERP_SalesOrder_CustSupp", "BAR01"}};
    const std::map<Role, Values> ordered = {
        {Role::Party, kCustomers}, {Role::Date, kDates}, {Role::Branch, {"B1", "B2"}}};
    return {
        {"Note", "ERP.Sales.Documents.DeliveryNotes", &SalesSide(), "SaleDocId", sold, "", goods,
         sale, reasons, kSalesDepositChanged},
        {"Invoice", "ERP.Sales.Documents.Invoice", &SalesSide(), "SaleDocId", customer, "", goods,
         billed, reasons, kSalesDepositChanged},
        {"AccompanyingInvoice", "ERP.Sales.Documents.AccInvoice", &SalesSide(), "SaleDocId", sold,
         "", goods, sale, reasons, kSalesDepositChanged},
        {"Receipt", "ERP.Sales.Documents.Receipt", &SalesSide(), "SaleDocId", sold, "", goods, sale,
         reasons, kSalesDepositChanged},
        {"Return", "ERP.Sales.Documents.ReturnsFromCustomer", &SalesSide(), "SaleDocId", takenBack,
         "", goods, returned, reasons, kSalesDepositChanged},
        {"CreditNote", "ERP.Sales.Documents.CreditNote", &SalesSide(), "SaleDocId", customer, "",
         goods, billed, reasons, kSalesDepositChanged},
        {"LoanNote",
         "ERP.Sales.Documents.DeliveryNotes",
         &SalesSide(),
         "SaleDocId",
         lent,
         "",
         {LoanLine("FR-0200"), LoanLine("FR-0201"), LoanLine("FR-0202")},
         // Lent, then sold.
         {{Role::Branch, {"B1", "B2"}}, {Role::Date, kDates}, {Role::Reason, {"CONSC", "VENDC"}}},
         {},
         {}},
        {"Order",
         "ERP.Sales.Documents.SaleOrder",
         &SalesSide(),
         "SaleOrdId",
         order,
         "",
         goods,
         ordered,
         {},
         kSalesDepositChanged},
        // An order a cargo plan carries: the plan follows it; it keeps its customer and its
        // ship-to branch and is not deleted while the plan names it (the refusals are walked
        // with the carriers).
        {"PlannedOrder",
         "ERP.Sales.Documents.SaleOrder",
         &SalesSide(),
         "SaleOrdId",
         order,
         "",
         goods,
         {{Role::Date, kDates}},
         // Within the days the plan is made for.
         {{"ERP_SalesOrder_OrderDate", {"2026-03-10", "2026-03-20"}}},
         {},
         {},
         {kCargoWizard},
         {},
         Deletion::Refused,
         kPlanLineNumbers,
         true},
        {"Quotation",
         "ERP.Sales.Documents.CustQuota",
         &SalesSide(),
         "CustQuotaId",
         {{"ERP_CustQuotas_CustSupp", "BAR01"}},
         "",
         goods,
         {{Role::Party, kCustomers}, {Role::Date, kDates}},
         {},
         kSalesDepositChanged},
        // Goods lent to a branch on an inventory entry of the loan reason.
        {"LoanEntry",
         "ERP.Inventory.Documents.InventoryEntries",
         &SalesSide(),
         "EntryId",
         {{"ERP_InventoryEntries_Reason", "INVC"},
          {"ERP_InventoryEntries_CustSupp", "BAR01"},
          {"QV_FreeLoanMovBranch_MovimenBranch", "B1"}},
         "",
         {{{"Item", "FRIGO"}, {"Qty", 1}},
          {{"Item", "FRIGO"}, {"Qty", 2}},
          {{"Item", "FRIGO"}, {"Qty", 3}}},
         {{Role::Branch, {"B1", "B2"}}, {Role::Date, kDates}, {Role::Reason, {"INVC", "CONSC"}}},
         {},
         {},
         {},
         {},
         {},
         Deletion::Removes,
         kEntryLineNumbers},
    };
}

std::vector<Road> PurchaseRoads() {
    const std::vector<Json> bought = Bought("Packs");
    const std::vector<Json> invoiced = Bought("NoOfPacks");
    const std::map<Role, Values> purchase = {
        {Role::Party, kSuppliers}, {Role::Date, kDates}, {Role::Branch, {"", "F1"}}};
    // Posted no earlier than dated: the posting date moves later.
    const std::map<std::string, Values> posted = {
        {"ERP_PurchaseDoc_PostingDate", {"2026-03-10", "2026-03-20"}}};
    const Json header = {{"ERP_PurchaseDoc_Supplier", "BIRRIFICIO"},
                         {"ERP_PurchaseDoc_Reason", "ACQ"}};
    Json logged = header;
    logged["ERP_PurchaseDoc_LogNo"] = "P1";
    // A purchase document's costs and line numbers (see EditRoads.h).
    const std::vector<Allowed>& costs = edit_roads::kCostsOfTheLatestSave;
    const std::vector<Allowed> lines =
        edit_roads::Joined({edit_roads::kPurchaseLineNumbers, edit_roads::kCostsKeptByTheChange});
    std::vector<Road> roads = {
        {"Bill",
         "ERP.Purchases.Documents.BillOfLading",
         &PurchaseSide(),
         "PurchaseDocId",
         header,
         "",
         bought,
         purchase,
         posted,
         kPurchaseDepositChanged,
         {},
         {},
         costs,
         Deletion::Removes,
         lines},
        {"PurchaseInvoice",
         "ERP.Purchases.Documents.Invoice",
         &PurchaseSide(),
         "PurchaseDocId",
         logged,
         "",
         invoiced,
         purchase,
         posted,
         kPurchaseDepositChanged,
         {},
         {},
         costs,
         Deletion::Removes,
         lines},
        {"PurchaseCreditNote",
         "ERP.Purchases.Documents.CreditNote",
         &PurchaseSide(),
         "PurchaseDocId",
         logged,
         "",
         invoiced,
         purchase,
         posted,
         kPurchaseDepositChanged,
         {},
         {},
         costs,
         Deletion::Removes,
         lines},
        {"ReturnToSupplier",
         "ERP.Sales.Documents.ReturnToSupplier",
         &PurchaseSide(),
         "SaleDocId",
         {{"ERP_SaleDoc_CustSupp", "BIRRIFICIO"}, {"ERP_SaleDoc_InventoryReason", "RESO"}},
         "41969",
         {ReturnedLine("BIRRA66", "CS", 2), ReturnedLine("ACQUA1L", "BT", 6),
          ReturnedLine("BIRRA66", "BT", 6)},
         {{Role::Party, kSuppliers},
          {Role::Date, kDates},
          {Role::Storage, kStorages},
          {Role::Branch, {"", "F1"}},
          {Role::Reason, {"", "RESO"}}},
         {},
         kPurchaseDepositChanged},
        // An order posts nothing: its plan discounts follow its supplier and date.
        {"PurchaseOrder",
         "ERP.Purchases.Documents.PurchaseOrder",
         &PurchaseSide(),
         "PurchaseOrdId",
         {{"ERP_PurchaseOrder_Supplier", "BIRRIFICIO"}},
         "40767",
         {ReturnedLine("BIRRA66", "CS", 2), ReturnedLine("ACQUA1L", "BT", 6),
          ReturnedLine("BIRRA66", "BT", 6)},
         {{Role::Party, kSuppliers}, {Role::Date, kDates}},
         {},
         {}},
    };
    // A bill's, an invoice's or a credit note's reason cleared takes back what the document
    // posted under it, crates included; given back, it posts them again.
    for (Road& road : roads)
        if (road.document == std::string("ERP.Purchases.Documents.BillOfLading") ||
            road.document == std::string("ERP.Purchases.Documents.Invoice") ||
            road.document == std::string("ERP.Purchases.Documents.CreditNote")) {
            road.values[Role::Reason] = {"ACQ", ""};
            road.back.insert(Role::Reason);
        }
    return roads;
}

const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = [] {
        std::vector<Road> all = SalesRoads();
        for (Road& road : PurchaseRoads()) all.push_back(std::move(road));
        return all;
    }();
    return roads;
}

std::vector<Walk> Walks() {
    std::vector<Walk> walks;
    for (const Road& road : Roads()) {
        for (const auto& [role, values] : road.values)
            walks.push_back({&road, Walked::Field, role});
        if (!road.linesKept) walks.push_back({&road, Walked::LineDeleted});
        walks.push_back({&road, Walked::LineAdded});
        if (!road.parameter.empty()) walks.push_back({&road, Walked::Parameter});
        // The sales empties: walked on the roads that stand for each way the grid values and
        // posts its rows (a note delivers, a return takes back, a credit note counts its rows
        // the other way round, an order's grid posts nothing), each walk costing a dozen runs.
        const std::string name = road.name;
        const bool delivers = name == "Note";
        if (delivers || name == "Return")
            walks.push_back({&road, Walked::ReasonCleared, Role::Reason});
        if (delivers) walks.push_back({&road, Walked::EmptiesUnticked});
        if (delivers || name == "CreditNote" || name == "Order")
            walks.push_back({&road, Walked::ManualRowsMasters});
    }
    return walks;
}

// Described header fields no walk varies, by document and field: why each is left out.
struct LeftOutField {
    const char* document;
    const char* field;
    const char* why;
};
const std::vector<LeftOutField> kFieldsLeftOut = {};

// Cases that show a fault still open, by walk and by the test they fail (all three when
// null): skipped with what the difference shows, so that the walk stays green while it is
// mended; whoever mends it takes its lines out (CALICORE_WALK_FAULTS=run in the environment
// runs them all the same).
struct KnownFault {
    const char* walk;
    const char* test;
    const char* why;
};
constexpr const char* kChanged = "AChangeLeavesTheCompanyAsEnteringItSo";
const std::vector<KnownFault> kKnownFaults = {};

// A difference a field's walk shows of a fault still open elsewhere, left out of that walk
// alone so that the rest of what it changes is compared; whoever mends it takes its lines out.
struct FieldFault {
    const char* document;
    const char* field;
    Allowed allowed;
};
const std::vector<FieldFault> kFieldFaults = {};

// --- The walk -------------------------------------------------------------------------------

// The road's change without its documents: the company it starts from.
Change Base(const Road& road) {
    return {road.name,
            road.company,
            road.before,
            std::string("doc ") + road.document,
            road.document,
            road.key,
            "",
            "",
            "",
            road.after,
            road.allowed,
            road.deletion};
}

// What `describe` prints of a road's document, asked once for every test program run: it
// depends on the libraries alone.
class EditWalk : public edit_roads::EditRoads {
protected:
    // Once Prepare has made the company before A.
    Json Described(const Road& road) const {
        const std::vector<Command> asked = {{std::string("describe ") + road.document, ""}};
        const std::filesystem::path printed = PreparedCompany::Of(
            asked,
            [&](const std::filesystem::path& file) {
                const ProgramRun run = On(File("before"), asked[0]);
                ASSERT_EQ(run.exitCode, 0) << run.output;
                std::ofstream(file) << run.output.substr(run.output.find('{'));
            },
            ".json");
        const Json described = Json::parse(std::ifstream(printed), nullptr, false);
        if (described.is_discarded() || !described.contains("fields")) {
            ADD_FAILURE() << "describe printed no fields of " << road.document;
            return Json{{"fields", Json::array()}};
        }
        return described;
    }
};

class EditWalkTest : public EditWalk, public ::testing::WithParamInterface<Walk> {
protected:
    void SetUp() override {
        EditRoads::SetUp();
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // CALICORE_WALK_FAULTS=run runs them too: whether one is mended.
        const char* faults = std::getenv("CALICORE_WALK_FAULTS");
        const bool skipFaults = !faults || std::string(faults) != "run";
        for (const KnownFault& fault : skipFaults ? kKnownFaults : std::vector<KnownFault>{})
            if (NameOf(GetParam()) == fault.walk && (!fault.test || test.rfind(fault.test, 0) == 0))
                GTEST_SKIP() << "a fault still open: " << fault.why;
        const Road& road = *GetParam().road;
        ASSERT_NO_FATAL_FAILURE(Prepare(Base(road)));
    }

    static std::string Description(const Road& road, const Json& header,
                                   const std::vector<Json>& lines, const Json& more = {}) {
        Json description = {{"header", header}};
        if (!road.grid.empty()) description["grid"] = road.grid;
        description["lines"] = lines;
        if (more.is_object()) description.update(more);
        return description.dump();
    }

    // The fields of `road`'s document that have `role`, as `describe` lists them.
    std::vector<std::string> FieldsOf(const Road& road, Role role) const {
        std::vector<std::string> fields;
        const Json described = Described(road);
        for (const Json& field : described["fields"]) {
            Role found;
            if (RoleOf(field, found) && found == role)
                fields.push_back(field["name"].get<std::string>());
        }
        return fields;
    }

    // The changes this case walks.
    std::vector<Change> Changes() const {
        const Walk& walk = GetParam();
        const Road& road = *walk.road;
        const std::vector<Json>& lines = road.lines;
        const std::vector<Json> firstTwo = {lines[0], lines[1]};
        std::vector<Change> changes;
        Change change = Base(road);
        change.name = NameOf(walk);
        switch (walk.walked) {
            case Walked::LineDeleted:
                change.a = Description(road, road.header, lines);
                change.edit = R"({"lines": [{"row": 2, "delete": true}]})";
                change.b = Description(road, road.header, {lines[0], lines[2]});
                change.allowed = edit_roads::Joined({road.allowed, road.lineDeleted});
                return {change};
            case Walked::LineAdded:
                change.a = Description(road, road.header, firstTwo);
                change.edit = Json({{"lines", {lines[2]}}}).dump();
                change.b = Description(road, road.header, lines);
                return {change};
            // A line's packs changed: with the parameters between (for the manual rows, their
            // masters), or with the empties operation unticked.
            case Walked::EmptiesUnticked:
            case Walked::ManualRowsMasters:
            case Walked::Parameter: {
                const bool manual = walk.walked == Walked::ManualRowsMasters;
                const bool unticked = walk.walked == Walked::EmptiesUnticked;
                const Json rows = manual ? Json{{"commands", {kManualRows}}} : Json();
                change.a = Description(road, road.header, firstTwo, rows);
                Json more = lines[0];
                more["row"] = 1;
                const char* counted = more.contains("Packs")       ? "Packs"
                                      : more.contains("NoOfPacks") ? "NoOfPacks"
                                                                   : "Qty";
                more[counted] = more[counted].get<int>() + 1;
                Json edit = {{"lines", {more}}};
                if (unticked) edit["operations"] = {{"Vuoti", false}};
                change.edit = edit.dump();
                more.erase("row");
                change.b = Description(road, road.header, {more, lines[1]},
                                       unticked ? Json{{"operations", edit["operations"]}} : rows);
                change.between = manual     ? kSalesManualRowsMasters
                                 : unticked ? std::vector<Command>{}
                                            : road.parameter;
                return {change};
            }
            case Walked::ReasonCleared:
            case Walked::Field:
                break;
        }
        for (const std::string& field : FieldsOf(road, walk.role)) {
            const auto own = road.fieldValues.find(field);
            const Values& values =
                own != road.fieldValues.end() ? own->second : road.values.at(walk.role);
            // Cleared: given in A, taken away by the change; a field with a value at both ends
            // is not.
            const bool cleared = walk.walked == Walked::ReasonCleared;
            if (cleared && !values.a.empty() && !values.b.empty()) continue;
            std::vector<std::pair<std::string, Values>> ways = {{"", values}};
            if (cleared)
                ways = {{"", {values.a.empty() ? values.b : values.a, std::string()}}};
            else if (road.back.count(walk.role))
                ways.push_back({"/back", {values.b, values.a}});
            for (const auto& [way, walked] : ways) {
                Change each = change;
                each.name += "/" + field + way;
                Json a = road.header, b = road.header;
                // An empty value: the field left as the document fills it.
                if (walked.a.empty())
                    a.erase(field);
                else
                    a[field] = walked.a;
                if (walked.b.empty() && cleared)
                    b.erase(field);
                else
                    b[field] = walked.b;
                each.a = Description(road, a, firstTwo);
                each.edit =
                    Json({{"header",
                           {{field, walked.b.empty() && cleared ? Json() : Json(walked.b)}}}})
                        .dump();
                each.b = Description(road, b, firstTwo);
                for (const FieldFault& fault : kFieldFaults)
                    if (road.document == std::string(fault.document) && field == fault.field)
                        each.allowed.push_back(fault.allowed);
                changes.push_back(each);
            }
        }
        EXPECT_FALSE(changes.empty()) << "describe lists no field of the role";
        return changes;
    }
};

TEST_P(EditWalkTest, AChangeLeavesTheCompanyAsEnteringItSo) {
    for (const Change& change : Changes()) {
        SCOPED_TRACE(change.name);
        ChangeLeavesTheCompanyAsEnteringItSo(change);
    }
}

TEST_P(EditWalkTest, ADeletionLeavesTheCompanyAsNeverEntered) {
    for (const Change& change : Changes()) {
        SCOPED_TRACE(change.name);
        DeletionLeavesTheCompanyAsNeverEntered(change);
    }
}

TEST_P(EditWalkTest, AChangeKilledAtAnyCommitLeavesAOrB) {
    for (const Change& change : Changes()) {
        SCOPED_TRACE(change.name);
        ChangeKilledAtAnyCommitLeavesAOrB(change);
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, EditWalkTest, ::testing::ValuesIn(Walks()),
                         [](const auto& info) { return NameOf(info.param); });

// Every header field of a role that `describe` lists is walked, or left out saying why: a
// field added to a document later is walked by the cases above, or fails here when its road
// has no values for its role.
class EditWalkFieldsTest : public EditWalk {};

TEST_F(EditWalkFieldsTest, EveryFieldADerivedRowReadsIsWalked) {
    std::set<std::string> described;
    for (const Road& road : Roads()) {
        if (described.count(road.document)) continue;
        described.insert(road.document);
        ASSERT_NO_FATAL_FAILURE(Prepare(Base(road)));
        const Json description = Described(road);
        for (const Json& field : description["fields"]) {
            Role role;
            if (!RoleOf(field, role)) continue;
            const std::string name = field["name"].get<std::string>();
            bool walked = false;
            for (const Road& other : Roads())
                walked = walked ||
                         (other.document == std::string(road.document) && other.values.count(role));
            for (const LeftOutField& left : kFieldsLeftOut)
                walked =
                    walked || (road.document == std::string(left.document) && name == left.field);
            EXPECT_TRUE(walked) << road.document << ": " << name << " (" << RoleName(role)
                                << ") is walked by no case and left out for no reason";
        }
    }
}

}  // namespace edit_walk
