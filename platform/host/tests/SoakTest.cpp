// A seeded random sequence of operations on one company where every module acts: documents of
// every kind entered (late, in another unit, in another period), changed on any header field
// `describe` gives a derived row's role, their lines added, removed and changed, deleted;
// masters and parameters changed between saves; batches run; documents entered through loading
// forms; messages imported; persons' acts on derived rows; commands killed at a random commit
// and followed by the next command. After it:
//  - every balance the program keeps equals the sum of the movements still stored: the stock
//    of each item, storage and specificator in a period is what the entries' lines posted
//    there, and (LoanRebuild on) the loan rebuild run on a copy changes nothing;
//  - no row names a record that is gone, and no rule of uniqueness is broken (every stored row
//    held to the rules a commit holds the rows it wrote to);
//  - the company equals one built on a fresh company by entering the surviving documents'
//    final states, each where its last save stood among the masters changed, batches run and
//    messages imported, each loaded from the same documents, and doing again every person's act
//    on a derived row that the sequence did (once the row's document is entered): every later
//    operation left the act there.
//
// The operations name what they act on by the operation that entered it, and what depends on
// the company at the time (a line's row) by a number taken modulo what there is: any
// subsequence of a sequence is a sequence, so a failing one shrinks (delta debugging) to the
// shortest that still fails, printed as the calicore commands it ran.
//
// A fixed seed runs with the suite (SoakTest.FixedSeed); `make soak SEEDS="1 2 3" OPS=400`
// runs others (CALICORE_SOAK_SEEDS, CALICORE_SOAK_OPS). Kinds of operation that show a fault
// still open are off unless CALICORE_SOAK_KINDS names them (see kOpenKinds).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <unistd.h>

#include "EditRoads.h"
#include "PreparedCompany.h"
#include "RoadCompanies.h"
#include "TestLibraries.h"
#include "host/LibraryLoader.h"
#include "host/LibraryManifest.h"
#include "tboledb/CommitRules.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/SqlCatalog.h"
#include "tboledb/SqlConnection.h"
#include "testing/TestKillSetting.h"

namespace soak {

namespace fs = std::filesystem;
using edit_roads::Allowed;
using edit_roads::Change;
using edit_roads::Command;
using edit_roads::Company;
using edit_roads::Compared;
using Json = nlohmann::ordered_json;

// --- Kinds of operation ---------------------------------------------------------------------

// Kinds of operation that each make one more dimension cross the others. Those that show a fault
// still open (kOpenKinds) are off unless CALICORE_SOAK_KINDS names them (a comma-separated list,
// or "all"): the fixed seed stays green while the fault is mended, and whoever mends it takes
// its kind out of kOpenKinds for good.
//  - ReasonCleared: a document's inventory reason cleared on an edit.
//  - ParametersSwitched: automatic deposits on either side and the intra-EU duty switched off
//    and on between two saves.
//  - DepositLines: the deposit lines of both sides written automatically (a line added on an
//    edit lands before them, as entering the same lines afresh puts them).
//  - PurchaseSupplierMoved: a purchase document's supplier changed (moved to the intra-EU
//    supplier EU).
//  - NextLastCost: an item's next last net cost of a month compared (of one date, the purchase
//    saved last is the latest, so documents entered, changed and deleted in any order leave it
//    as entering them afresh does).
//  - PersonsActs: a person's act on a row a document derived (every declared derived table,
//    its acts and typed columns: Reaches), done in the row's window; the company built afresh
//    does the same acts on the same rows once it has entered the surviving documents.
//  - Loaders: a document entered through a loading form from one the sequence entered (notes
//    into invoices, quotations into orders, bills into purchase invoices and returns to the
//    supplier); the company built afresh loads it from the same document, after that
//    document's last save (a document loaded keeps the lines and figures its carrier copied,
//    so that last save cannot change what the carrier took).
//  - Imports: a consignor's e-AD imported from its IE801 message (the imports calicore offers).
//  - Quotations: customers' quotations entered, changed and loaded into orders (a later save,
//    after an item's excise changed, gives the lines nobody typed the item's excise as entering
//    the document afresh does; an order's line loaded from a quotation keeps what it carried).
//  - LoanRebuild: the loan rebuild run among the operations and on a copy at the end (the
//    rebuild signs the plants it saves, "Ultimo movimento: …", and opens them for every entry of
//    the branch; the plants that hold nothing but its sign, at a branch a note has left or for
//    an entry that moves no lent good, go at its next run).
const std::vector<std::string> kSwitchedKinds = {
    "ReasonCleared", "ParametersSwitched", "DepositLines", "PurchaseSupplierMoved",
    "NextLastCost",  "LoanRebuild",        "PersonsActs",  "Loaders",
    "Imports",       "Quotations"};
const std::vector<std::string> kOpenKinds = {};

bool IsOn(const char* kind) {
    if (!kind || std::find(kOpenKinds.begin(), kOpenKinds.end(), kind) == kOpenKinds.end())
        return true;
    const char* on = std::getenv("CALICORE_SOAK_KINDS");
    if (!on) return false;
    const std::string list = std::string(",") + on + ",";
    return list == ",all," || list.find(std::string(",") + kind + ",") != std::string::npos;
}

// --- The company ----------------------------------------------------------------------------

constexpr const char* kItems = "doc ERP.Items.Documents.Items";

// The demo with what makes every module act on the documents: excise on BIRRA66 (its
// purchases of ACQ go into register B), a second branch B2 of BAR01 and BAR01's own deposit on
// CASSA12, a second storage DEP2, the fiscal year before the demo's, the national supplier
// BIRRIFICIO's branch F1 and its own deposit on CASSA12 (in which it delivers BIRRA66's cases),
// the intra-EU supplier EU with its duty line, the purchase empties parameters, the deposit
// item CAUZIONE (its lines written automatically on both sides when DepositLines is on), and
// the advertising item OMBRA of the category FR.
const Company& Soaked() {
    static const Company company = [] {
        const std::string deposits = IsOn("DepositLines") ? "true" : "false";
        std::vector<Command> masters = {
            {"doc ERP.Company.Documents.FiscalYears",
             R"({"header": {"ERP_CompanyFiscalYears_FiscalYear": 2025}})"},
            {std::string(kItems) + " --key Item=BIRRA66", R"({"header": {
             "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_InlandDutyType":
             459014145, "QV_InlandDutyItems_InlandDutyAmount": 0.5,
             "QV_InlandDutyItems_Hectoliters": 0.0066, "QV_InlandDutyItems_Degree": 5,
             "QV_InlandDutyItems_Export": true},
             "lines": [{"row": 1, "GrossWeight": 9.5}]})"},
            {"doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
             R"({"lines": [{"Branch": "B2", "CompanyName": "Bar Centrale - Due"}]})"},
            {"doc ERP.Items.Documents.ItemsCustomers", R"({"header": {"ERP_ItemCustomers_Item":
             "CASSA12", "ERP_ItemCustomers_Customer": "BAR01", "QV_EmptyCustomer_IsActiveInfo":
             true, "QV_EmptyCustomer_DepositValue": 2.5}})"},
            {"doc ERP.Inventory.Documents.Storages", R"({"header": {
             "ERP_Storages_Storage": "DEP2", "ERP_Storages_Description": "Deposito due"}})"},
            {"doc ERP.Inventory.Documents.InventoryReasons",
             R"({"header": {"ERP_InventoryReasons_Reason": "RESO"}})"},
            {"doc ERP.CustomersSuppliers.Documents.Suppliers --key CustSupp=BIRRIFICIO",
             R"({"lines": [{"Branch": "F1", "CompanyName": "Birrificio - Magazzino"}]})"},
            {"doc Calicore.Rizezudu.Documents.TecniciRizezudu",
             R"({"header": {"QV_Technicians_Technician": "T2", "QV_Technicians_Name": "Anna Neri"},
              "lines": [{"Inizio Validità": "2025-01-01", "OrdinaryCost": 30}]})"},
            {"doc Calicore.Rizezudu.Documents.InterventiRizezudu",
             R"({"header": {"QV_Interventions_Intervention": "REV",
              "QV_Interventions_Description": "Revisione", "QV_Interventions_Technician": "T2"}})"},
            // The customs office and administrative unit an imported e-AD asks for.
            {"doc Calicore.QVTeleAccise.Documents.TeleAcciseDefault",
             R"({"header": {"QV_TeleAcciseDefault_OfficeCode": "ITUF1234",
              "QV_TeleAcciseDefault_CodeUA": "UA01"}})"},
            RoadCompanies::Account("OWED"),
            RoadCompanies::Account("EXCISE"),
        };
        const std::vector<Command> supplier = RoadCompanies::IntraEUSupplier();
        masters.insert(masters.end(), supplier.begin(), supplier.end());
        const std::vector<Command> empties = RoadCompanies::DemoPurchaseEmpties("3.5", true);
        masters.insert(masters.end(), empties.begin(), empties.end());
        masters.insert(
            masters.end(),
            {{"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
             "ERP_ItemSuppliers_Item": "BIRRA66", "ERP_ItemSuppliers_Supplier": "EU"}})"},
             {std::string(kItems), R"({"header": {"ERP_Item_Item": "CAUZIONE",
             "ERP_Item_Description": "Cauzione vuoti", "ERP_Item_BaseUoM": "NR"}})"},
             {"doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
              std::string(R"({"header": {"QV_SaleDefault_AutomaticDeposit": )") + deposits +
                  R"(, "QV_SaleDefault_DepositItem": "CAUZIONE",
             "QV_SaleDefault_DisableMsgDeposit": true}})"},
             {"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault --key Default_Id=1",
              std::string(R"({"header": {"QV_PurchaseDefault_AutomaticDeposit": )") + deposits +
                  R"(, "QV_PurchaseDefault_DepositItem": "CAUZIONE",
             "QV_PurchaseDefault_DisableMsgDeposit": true}})"},
             RoadCompanies::AdvertisingCategory(),
             {std::string(kItems), R"({"header": {"ERP_Item_Item": "OMBRA",
             "ERP_Item_Description": "Ombrellone", "ERP_Item_BaseUoM": "NR",
             "ERP_Item_BasePrice": 40, "QV_AdvItems_IsAdvertising": true,
             "QV_AdvItems_Category": "FR"}})"}});
        return Company{true, masters};
    }();
    return company;
}

// --- What the operations act on -------------------------------------------------------------

// The kinds of header field a derived row reads, as `describe` shows them.
enum class Role { Party, Branch, Storage, Date, Reason };

// A document kind the soak enters: its header, the lines it draws from, and the values each
// role of its header fields takes.
struct Kind {
    const char* name;
    const char* document;
    // The table of its records and the column that names them.
    const char* table;
    const char* key;
    Json header;
    std::string grid;
    // The column a line's quantity is typed in.
    const char* counted;
    std::vector<Json> lines;
    std::map<Role, std::vector<std::string>> values;
    // A header field each entry gives a value of its own (a supplier's protocol number).
    const char* unique = nullptr;
    // A line column each line gives a value of its own (a lent good's serial number).
    const char* serial = nullptr;
    // The empties grid where an entry may add a row kept by hand, and the row.
    const char* manualGrid = nullptr;
    Json manualRow = nullptr;
    // The switch of a kind of operation that shows a fault still open: while it is off, the
    // kind's entries do nothing.
    const char* switched = nullptr;
};

// The values of a role a kind draws, with the empty value (the field cleared) where its
// switch is on.
std::vector<std::string> ValuesOf(const Kind& kind, Role role) {
    std::vector<std::string> values = kind.values.at(role);
    if (role == Role::Reason && IsOn("ReasonCleared")) values.push_back("");
    if (role == Role::Party && values == std::vector<std::string>{"BIRRIFICIO"} &&
        IsOn("PurchaseSupplierMoved"))
        values.push_back("EU");
    return values;
}

const std::vector<std::string> kDates = {"2025-12-20", "2026-01-15", "2026-02-10", "2026-03-05",
                                         "2026-03-10"};

Json Line(const char* item, const char* counted, int quantity) {
    return {{"Item", item}, {counted, quantity}};
}
Json Line(const char* item, const char* unit, const char* counted, int quantity, double price) {
    return {{"Item", item}, {"UoM", unit}, {counted, quantity}, {"UnitValue", price}};
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = [] {
        const std::vector<Json> sold = {Line("BIRRA66", "Packs", 2), Line("ACQUA1L", "Packs", 3),
                                        Line("OMBRA", "Qty", 1)};
        const std::vector<std::string> customers = {"BAR01", "ENO02"};
        // EU only where PurchaseSupplierMoved is on (ValuesOf).
        const std::vector<std::string> suppliers = {"BIRRIFICIO"};
        const std::vector<std::string> storages = {"SEDE", "DEP2"};
        const Json customer = {{"ERP_SaleDoc_CustSupp", "BAR01"}};
        Json note = customer;
        note["ERP_SaleDoc_InventoryReason"] = "VEN";
        Json returned = customer;
        returned["ERP_SaleDoc_InventoryReason"] = "RESC";
        const Json bought = {{"ERP_PurchaseDoc_Supplier", "BIRRIFICIO"},
                             {"ERP_PurchaseDoc_Reason", "ACQ"}};
        const std::vector<Json> billLines = {Line("BIRRA66", "CS", "Packs", 2, 12),
                                             Line("ACQUA1L", "BT", "Packs", 6, 0.3),
                                             Line("BIRRA66", "BT", "Packs", 6, 1.2)};
        const std::vector<Json> invoiceLines = {Line("BIRRA66", "CS", "NoOfPacks", 2, 12),
                                                Line("ACQUA1L", "BT", "NoOfPacks", 6, 0.3),
                                                Line("BIRRA66", "BT", "NoOfPacks", 6, 1.2)};
        const std::vector<Json> sentBack = {
            {{"Item", "BIRRA66"}, {"UoM", "CS"}, {"Qty", 1}, {"UnitValue", 10}},
            {{"Item", "ACQUA1L"}, {"UoM", "BT"}, {"Qty", 6}, {"UnitValue", 0.3}}};
        return std::vector<Kind>{
            {"Note",
             "ERP.Sales.Documents.DeliveryNotes",
             "ERP_SaleDoc",
             "SaleDocId",
             note,
             "",
             "Packs",
             sold,
             {{Role::Party, customers},
              {Role::Date, kDates},
              {Role::Branch, {"B1", "B2"}},
              {Role::Storage, storages},
              {Role::Reason, {"VEN"}}},
             nullptr,
             nullptr,
             "Vuoti",
             {{"Vuoto", "CASSA6"}, {"ManualReturnedQty", 1}}},
            {"Invoice",
             "ERP.Sales.Documents.Invoice",
             "ERP_SaleDoc",
             "SaleDocId",
             customer,
             "",
             "Packs",
             sold,
             {{Role::Party, customers}, {Role::Date, kDates}, {Role::Branch, {"B1", "B2"}}}},
            {"Return",
             "ERP.Sales.Documents.ReturnsFromCustomer",
             "ERP_SaleDoc",
             "SaleDocId",
             returned,
             "",
             "Packs",
             {Line("BIRRA66", "Packs", 1), Line("ACQUA1L", "Packs", 1)},
             {{Role::Party, customers},
              {Role::Date, kDates},
              {Role::Storage, storages},
              {Role::Reason, {"RESC"}}}},
            {"Order",
             "ERP.Sales.Documents.SaleOrder",
             "ERP_SalesOrder",
             "SaleOrdId",
             {{"ERP_SalesOrder_CustSupp", "BAR01"}},
             "",
             "Packs",
             sold,
             {{Role::Party, customers}, {Role::Date, kDates}}},
            {"Quotation",
             "ERP.Sales.Documents.CustQuota",
             "ERP_CustQuotas",
             "CustQuotaId",
             {{"ERP_CustQuotas_CustSupp", "BAR01"}},
             "",
             "Packs",
             sold,
             {{Role::Party, customers}, {Role::Date, kDates}},
             nullptr,
             nullptr,
             nullptr,
             nullptr,
             "Quotations"},
            {"LoanNote",
             "ERP.Sales.Documents.DeliveryNotes",
             "ERP_SaleDoc",
             "SaleDocId",
             {{"ERP_SaleDoc_CustSupp", "BAR01"},
              {"ERP_SaleDoc_InventoryReason", "CONSC"},
              {"ERP_SaleDocShipping_Branch", "B1"}},
             "",
             "Packs",
             {{{"Item", "FRIGO"}, {"Qty", 1}, {"SerialNo", ""}}, Line("BIRRA66", "Packs", 1)},
             {{Role::Date, kDates}, {Role::Branch, {"B1", "B2"}}},
             nullptr,
             "SerialNo"},
            {"LoanEntry",
             "ERP.Inventory.Documents.InventoryEntries",
             "ERP_InventoryEntries",
             "EntryId",
             {{"ERP_InventoryEntries_Reason", "INVC"},
              {"ERP_InventoryEntries_CustSupp", "BAR01"},
              {"QV_FreeLoanMovBranch_MovimenBranch", "B1"}},
             "",
             "Qty",
             {Line("FRIGO", "Qty", 1)},
             {{Role::Date, kDates}, {Role::Branch, {"B1", "B2"}}}},
            {"Bill",
             "ERP.Purchases.Documents.BillOfLading",
             "ERP_PurchaseDoc",
             "PurchaseDocId",
             bought,
             "",
             "Packs",
             billLines,
             {{Role::Party, suppliers}, {Role::Date, kDates}}},
            {"PurchaseInvoice",
             "ERP.Purchases.Documents.Invoice",
             "ERP_PurchaseDoc",
             "PurchaseDocId",
             bought,
             "",
             "NoOfPacks",
             invoiceLines,
             {{Role::Party, suppliers}, {Role::Date, kDates}},
             "ERP_PurchaseDoc_LogNo",
             nullptr,
             "VodezAzeduvaz",
             {{"Vuoto", "CASSA12"}, {"ManualReturnedQty", 1}}},
            {"ReturnToSupplier",
             "ERP.Sales.Documents.ReturnToSupplier",
             "ERP_SaleDoc",
             "SaleDocId",
             {{"ERP_SaleDoc_CustSupp", "BIRRIFICIO"}, {"ERP_SaleDoc_InventoryReason", "RESO"}},
             "41969",
             "Qty",
             sentBack,
             {{Role::Party, suppliers}, {Role::Date, kDates}, {Role::Storage, storages}}},
        };
    }();
    return kinds;
}

// --- Loaders ---------------------------------------------------------------------------------

// A loading form: the kind it loads from, the kind it loads into, and the form. Orders reach
// notes through the fulfilment batch, which no loading form offers.
struct Loader {
    const char* source;
    const char* carrier;
    const char* finder;
};

const std::vector<Loader>& Loaders() {
    static const std::vector<Loader> loaders = {
        {"Note", "Invoice", "ERP.Sales.LoadingForms.DNLoading"},
        {"Quotation", "Order", "ERP.Sales.LoadingForms.CustQuotaLoading"},
        {"Bill", "PurchaseInvoice", "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading"},
        {"Bill", "ReturnToSupplier", "ERP.Purchases.LoadingForms.BOLForReturnLoading"},
    };
    return loaders;
}

size_t KindNamed(const std::string& name) {
    for (size_t i = 0; i < Kinds().size(); ++i)
        if (Kinds()[i].name == name) return i;
    throw std::logic_error("no kind " + name);
}

// The header field of a kind that names its customer or supplier.
std::string PartyField(const Kind& kind) {
    for (const auto& [field, value] : kind.header.items())
        if (field.size() > 9 && (field.substr(field.size() - 9) == "_CustSupp" ||
                                 field.substr(field.size() - 9) == "_Supplier"))
            return field;
    return "";
}

// A master or parameter changed between saves: the command, its value drawn from `values`
// put in place of "%v".
struct Master {
    const char* name;
    const char* args;
    const char* json;
    std::vector<const char*> values;
    // The switch of a kind of operation that shows a fault still open.
    const char* switched = nullptr;
};

const std::vector<Master>& Masters() {
    static const std::vector<Master> masters = {
        {"CustomerDeposit",
         "doc ERP.Items.Documents.ItemsCustomers --key 'Item=CASSA12&Customer=BAR01'",
         R"({"header": {"QV_EmptyCustomer_DepositValue": %v}})",
         {"2.5", "2.8", "3.1"}},
        {"CrateDeposit",
         "doc ERP.Items.Documents.Items --key Item=CASSA6",
         R"({"header": {"QV_SaleEmpty_DepositValue": %v}})",
         {"1.5", "2.5"}},
        {"SupplierDeposit",
         "doc ERP.Items.Documents.ItemsSuppliers --key 'Item=CASSA12&Supplier=BIRRIFICIO'",
         R"({"header": {"QV_PurchaseEmpty_DepositValue": %v}})",
         {"3.5", "4.5"}},
        {"Excise",
         "doc ERP.Items.Documents.Items --key Item=BIRRA66",
         R"({"header": {"QV_InlandDutyItems_InlandDutyAmount": %v}})",
         {"0.5", "0.7"}},
        {"SalesDeposits",
         "doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
         R"({"header": {"QV_SaleDefault_AutomaticDeposit": %v}})",
         {"true", "false"},
         "ParametersSwitched"},
        {"PurchaseDeposits",
         "doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault --key Default_Id=1",
         R"({"header": {"QV_PurchaseDefault_AutomaticDeposit": %v}})",
         {"true", "false"},
         "ParametersSwitched"},
        {"IntraEUDuty",
         "doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault --key Default_Id=1",
         R"({"header": {"QV_PurchaseDefault_InlandDutyItem": %v}})",
         {"\"DUTY\"", "\"\""},
         "ParametersSwitched"},
    };
    return masters;
}

// A batch: it writes what it derives from the documents stored when it runs.
struct Batch {
    const char* name;
    const char* args;
    const char* json;
    // The switch of a kind of operation that shows a fault still open: while it is off, the
    // batch drawn does nothing, so that a seed draws the same sequence either way.
    const char* switched = nullptr;
};

const std::vector<Batch>& Batches() {
    static const std::vector<Batch> batches = {
        {"LoanRebuild", "run Calicore.Rizezudu.BatchDocuments.RicostruzioneRizezudu",
         R"({"header": {"Movements": true, "DataInizio": "2025-12-01", "DataFine": "2026-03-31"}})",
         "LoanRebuild"},
        {"AdvertisingGeneration",
         "run Calicore.VuvaradEzovovuzoviv.BatchDocuments.GeneraMovimentiPubblicita",
         R"({"header": {"StartDate": "2025-12-01", "Endingdate": "2026-03-31"}})"},
    };
    return batches;
}

// What the loan rebuild answers when the period holds no loan to rebuild.
constexpr const char* kNoLoans = "Nessun movimento né contratto da ricostruire";

// --- The operations -------------------------------------------------------------------------

enum class Act {
    Enter,
    Field,
    AddLine,
    DeleteLine,
    ChangeLine,
    Delete,
    Master,
    Batch,
    PersonsAct,
    Load,
    Import
};

const char* ActName(Act act) {
    switch (act) {
        case Act::Enter:
            return "enter";
        case Act::Field:
            return "field";
        case Act::AddLine:
            return "add line";
        case Act::DeleteLine:
            return "delete line";
        case Act::ChangeLine:
            return "change line";
        case Act::Delete:
            return "delete";
        case Act::Master:
            return "master";
        case Act::Batch:
            return "batch";
        case Act::PersonsAct:
            return "person's act";
        case Act::Load:
            return "load";
        case Act::Import:
            return "import";
    }
    return "";
}

// One operation. `target` is the number of the operation that entered the document it acts on
// (a document that is not stored when it runs makes it do nothing); `row` picks a line among
// those the document has then; `kill` stops it just before that commit (0: not at all).
struct Op {
    size_t number;
    Act act;
    size_t kind = 0;
    size_t target = 0;
    Json header = Json::object();
    std::vector<Json> lines = {};
    std::string field = {};
    std::string value = {};
    unsigned row = 0;
    int quantity = 0;
    int kill = 0;
    // A person's act: the numbers that pick the derived table, its act and the typed column.
    unsigned pick = 0;
};

// A header field of a kind and the role that gives its values.
struct Field {
    std::string name;
    Role role;
};

// The role of a described header field the document stores, if it has one.
bool RoleOfField(const Json& field, Role& role) {
    if (!field.contains("stored") || field.value("readOnly", false)) return false;
    if (field.contains("lookup")) {
        static const std::map<std::string, Role> looked = {{"ERP_CustSupp", Role::Party},
                                                           {"ERP_CustSuppBranches", Role::Branch},
                                                           {"ERP_Storages", Role::Storage},
                                                           {"ERP_InventoryReasons", Role::Reason}};
        const auto found = looked.find(field["lookup"].value("table", std::string()));
        if (found == looked.end()) return false;
        role = found->second;
        return true;
    }
    if (field.value("type", std::string()) != "date") return false;
    role = Role::Date;
    return true;
}

// Draws a sequence of operations from a seed.
class Generator {
public:
    Generator(unsigned seed, const std::vector<std::vector<Field>>& fields)
        : m_Random(seed), m_Fields(fields) {}

    std::vector<Op> Draw(size_t count) {
        std::vector<Op> ops;
        for (size_t i = 0; i < count; ++i) {
            Op op = Next(ops);
            op.number = i;
            ops.push_back(std::move(op));
        }
        return ops;
    }

private:
    size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(m_Random); }
    template <typename T>
    const T& Any(const std::vector<T>& values) {
        return values[Below(values.size())];
    }
    bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }

    Json NewLine(const Kind& kind) {
        Json line = Any(kind.lines);
        if (kind.serial && line.contains(kind.serial))
            line[kind.serial] = "FR-" + std::to_string(1000 + ++m_Unique);
        else
            line[kind.counted] = 1 + static_cast<int>(Below(4));
        return line;
    }

    Op Enter() {
        Op op{0, Act::Enter};
        op.kind = Below(Kinds().size());
        const Kind& kind = Kinds()[op.kind];
        op.header = kind.header;
        // Dated on any day of the two fiscal years: late, or in another period.
        if (Chance(50)) {
            const std::string date = Any(kDates);
            for (const Field& field : m_Fields[op.kind])
                if (field.role == Role::Date) op.header[field.name] = date;
        }
        if (kind.unique) op.header[kind.unique] = "S" + std::to_string(++m_Unique);
        const size_t count = 1 + Below(3);
        for (size_t i = 0; i < count; ++i) op.lines.push_back(NewLine(kind));
        KeptByHand(kind, op);
        return op;
    }

    Op Next(const std::vector<Op>& before) {
        std::vector<size_t> entered;
        for (const Op& op : before)
            if (op.act == Act::Enter) entered.push_back(op.number);
        if (!entered.empty() && Chance(8)) return Kill(PersonsAct());
        if (!entered.empty() && Chance(8)) return Kill(Load(before, entered));
        if (Chance(4)) return Kill(Import());
        const size_t draw = Below(100);
        if (entered.empty() || draw < 30) return Kill(Enter());
        if (draw < 36) {
            std::vector<size_t> on;
            for (size_t i = 0; i < Masters().size(); ++i)
                if (IsOn(Masters()[i].switched)) on.push_back(i);
            Op op{0, Act::Master, Any(on)};
            op.value = Any(Masters()[op.kind].values);
            return op;
        }
        if (draw < 40) return {0, Act::Batch, Below(Batches().size())};
        Op op{0, Act::Delete};
        op.target = Any(entered);
        op.kind = before[op.target].kind;
        const Kind& kind = Kinds()[op.kind];
        if (draw < 60) {
            const std::vector<Field>& fields = m_Fields[op.kind];
            const Field& field = Any(fields);
            op.act = Act::Field;
            op.field = field.name;
            op.value = Any(ValuesOf(kind, field.role));
        } else if (draw < 70) {
            op.act = Act::AddLine;
            op.lines = {NewLine(kind)};
        } else if (draw < 80) {
            op.act = Act::DeleteLine;
        } else if (draw < 92) {
            op.act = Act::ChangeLine;
            op.quantity = 1 + static_cast<int>(Below(5));
        }
        op.row = static_cast<unsigned>(Below(1000));
        return Kill(op);
    }

    // A document entered through a loading form from one the sequence entered (when it has
    // entered none the form loads from, a document entered plainly).
    Op Load(const std::vector<Op>& before, const std::vector<size_t>& entered) {
        const size_t loader = Below(Loaders().size());
        std::vector<size_t> sources;
        for (const size_t number : entered)
            if (Kinds()[before[number].kind].name == std::string(Loaders()[loader].source))
                sources.push_back(number);
        if (sources.empty()) return Enter();
        Op op{0, Act::Load, KindNamed(Loaders()[loader].carrier)};
        op.target = Any(sources);
        op.quantity = static_cast<int>(loader);
        const Kind& kind = Kinds()[op.kind];
        op.header = kind.header;
        if (kind.unique) op.header[kind.unique] = "S" + std::to_string(++m_Unique);
        return op;
    }

    // A consignor's e-AD imported, under a reference of its own.
    Op Import() {
        Op op{0, Act::Import};
        const std::string number = std::to_string(++m_Unique);
        op.value = "26ITAAA" + std::string(14 - number.size(), '0') + number;
        return op;
    }

    // A row kept by hand in the entry's empties grid, which a person then acts on: the soak
    // keeps it among the header as "commands", which Description types after the lines.
    void KeptByHand(const Kind& kind, Op& op) {
        if (!kind.manualGrid || !Chance(40)) return;
        op.header["commands"] = {{{"grid", kind.manualGrid}, {"lines", {kind.manualRow}}}};
    }

    // A person's act on a derived row: which table, row, act and column is taken, modulo what
    // there is, when it runs.
    Op PersonsAct() {
        Op op{0, Act::PersonsAct};
        op.kind = Below(1000);
        op.row = static_cast<unsigned>(Below(1000));
        op.quantity = static_cast<int>(Below(1000));
        op.pick = static_cast<unsigned>(Below(1000));
        return op;
    }

    Op Kill(Op op) {
        if (Chance(12)) op.kill = 1 + static_cast<int>(Below(3));
        return op;
    }

    std::mt19937 m_Random;
    const std::vector<std::vector<Field>>& m_Fields;
    int m_Unique = 0;
};

// --- Imports ---------------------------------------------------------------------------------

// The imports calicore offers: a consignor's IE801 message into a new e-AD ("ead import"), its
// delivery place's street number typed, which the message leaves out.
std::string IE801(const std::string& reference) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<ie:IE801 xmlns:ie="urn:publicid:-:EC:DGTAXUD:EMCS:PHASE3:IE801:V3.01">
 <ie:Body><ie:EADContainer>
  <ie:ExciseMovementEad><ie:AdministrativeReferenceCode>)" +
           reference + R"(</ie:AdministrativeReferenceCode></ie:ExciseMovementEad>
  <ie:ConsignorTrader language="de"><ie:TraderExciseNumber>DE00CONSIGNOR</ie:TraderExciseNumber><ie:TraderName>Brauerei Huber</ie:TraderName></ie:ConsignorTrader>
  <ie:DeliveryPlaceTrader language="it"><ie:TraderName>Magazzino Po</ie:TraderName><ie:StreetName>Via Po</ie:StreetName><ie:Postcode>10100</ie:Postcode><ie:City>Torino</ie:City></ie:DeliveryPlaceTrader>
  <ie:HeaderEad><ie:SequenceNumber>1</ie:SequenceNumber><ie:DestinationTypeCode>5</ie:DestinationTypeCode></ie:HeaderEad>
  <ie:BodyEad><ie:BodyRecordUniqueReference>1</ie:BodyRecordUniqueReference><ie:ExciseProductCode>B000</ie:ExciseProductCode><ie:CnCode>22030001</ie:CnCode><ie:Quantity>120</ie:Quantity></ie:BodyEad>
 </ie:EADContainer></ie:Body>
</ie:IE801>
)";
}

// --- Persons' acts on derived rows ----------------------------------------------------------

using DerivedAct = DerivedRow::Act;

// How a person reaches a row of a declared derived table (DerivedRow) and does each of its acts
// there. Every declared table, act and typed column has a way here or says why not
// (SoakTest.EveryDeclaredActHasAWay), so that what is declared later is soaked too.
struct Reach {
    const char* table;
    // The identity column that names the row's document, the text before its id there, and the
    // tables of the documents it may name.
    const char* document;
    const char* prefix;
    std::vector<std::string> documents;
    // Identity columns that number the document's lines: a document entered afresh numbers its
    // lines anew, so they only order the rows of one document.
    std::vector<std::string> lines;
    // The window (empty: the row's own document) and the column of the row that keys it.
    const char* window;
    const char* key;
    // The grids that list the row (none: the window's header is the row), the row's column that
    // names it there and the grid's column that shows it.
    std::vector<std::string> grids;
    const char* rowColumn;
    const char* gridColumn;
    // Each typed column: the window's field and the value a person types.
    std::vector<std::pair<std::string, Json>> typed;
    // Typed columns left untyped, each with why.
    std::vector<std::pair<std::string, std::string>> untyped;
    // Each other act: what a person types on the row (Deleted: the row removed).
    std::vector<std::pair<DerivedAct, Json>> acts;
    // Which rows a person may act on (an SQL condition), when not every row.
    const char* mayAct = nullptr;
};

// A line's excise is typed in the document's own lines, which a document's window shows apart
// from its grids (where the soak types); the acts walk types it (TypedRowsWalkTest).
constexpr const char* kTypedWithTheLine =
    "typed on the document's own line, out of the grids the soak types in";

const std::vector<Reach>& Reaches() {
    static const std::vector<Reach> reaches = {
        {"QV_BranchInterventions",
         "SourceId",
         "DN",
         {"ERP_SaleDoc"},
         {"GoodLineId"},
         "Calicore.Rizezudu.Documents.ImpiantiSede",
         "CustomerBranch",
         {"InterventiSede"},
         "InterventionId",
         "InterventionId",
         {{"InterventionDate", {{"InterventionDate", "2026-06-15"}}},
          {"Technician", {{"Technician", "T2"}}},
          {"DescriTechnician", {{"DescriTechnician", "Anna N."}}},
          {"StartingHour", {{"StartingHour", "10:30"}}},
          {"EndingHour", {{"EndingHour", "12:00"}}},
          {"IsExpired", {{"IsExpired", true}}},
          {"IsCancelled", {{"IsCancelled", true}}},
          {"IsStraordinary", {{"Straordinario", true}}},
          {"Notes", {{"Notes", "chiamare prima"}}}},
         {{"Month", "follows the intervention's date the person types"},
          {"FiscalYear", "follows the intervention's date the person types"},
          {"IsExecuted",
           "an execution schedules the follow-up by the plan of its day, which a replay at the "
           "end cannot give"},
          {"ExeDate", "typed with the execution"}},
         {{DerivedAct::Deleted, {{"delete", true}}},
          {DerivedAct::Retyped, {{"Intervention", "REV"}}},
          {DerivedAct::Cancelled, {{"IsCancelled", true}}}}},
        {"QV_Contracts",
         "Doc_Id",
         "",
         {"ERP_SaleDoc"},
         {},
         "Calicore.Rizezudu.Documents.Contratti",
         "Contract_Id",
         {},
         nullptr,
         nullptr,
         {{"IsRendered", {{"QV_Contracts_IsRendered", true}}},
          {"ReturnDate", {{"QV_Contracts_ReturnDate", "2026-03-12"}}},
          {"ExpirationDate", {{"QV_Contracts_ExpirationDate", "2027-03-10"}}},
          {"IsDisabled", {{"QV_Contracts_IsDisabled", true}}},
          {"Notes", {{"QV_Contracts_Notes", "ritirato"}}}},
         {},
         {{DerivedAct::Returned,
           {{"QV_Contracts_IsRendered", true}, {"QV_Contracts_ReturnDate", "2026-03-12"}}}}},
        {"QV_AdvMaterial",
         "Document_Id",
         "",
         {"ERP_SaleDoc"},
         {},
         "Calicore.VuvaradEzovovuzoviv.Documents.MaterialePubblicitario",
         "Material_Id",
         {},
         nullptr,
         nullptr,
         {{"Notes", {{"QV_AdvMaterial_Notes", "concordato"}}}},
         {},
         // Saved in its own window, a movement is kept by hand.
         {{DerivedAct::Kept, {{"QV_AdvMaterial_Notes", "tenuto a mano"}}}}},
        {"QV_SaleEmptyMovDetail",
         "Document_Id",
         "",
         {"ERP_SaleDoc", "ERP_SalesOrder"},
         {},
         "",
         nullptr,
         {"Vuoti"},
         "Line",
         "Riga",
         {{"DepositValue", {{"Val.Cauzionale", 1.75}}}},
         {{"MarketListValue", "its column starts hidden, where calicore types what a person sees"}},
         {},
         "IsAutomatic = 0"},
        {"QV_PurchaseEmptyMovDetail",
         "Document_Id",
         "",
         {"ERP_PurchaseDoc"},
         {},
         "",
         nullptr,
         {"VodezAzeduvaz"},
         "Line",
         "Riga",
         {{"DepositValue", {{"Val.Cauzionale", 1.75}}}},
         {{"MarketListValue", "its column starts hidden, where calicore types what a person sees"}},
         {},
         "IsAutomatic = 0"},
        {"ERP_SaleDocDetail",
         "SaleDocId",
         "",
         {"ERP_SaleDoc"},
         {"SubId"},
         "",
         nullptr,
         {},
         nullptr,
         nullptr,
         {},
         {{"InlandDuty", kTypedWithTheLine},
          {"Conai", kTypedWithTheLine},
          {"Transport", kTypedWithTheLine}},
         {}},
        {"ERP_SaleOrdDetails",
         "SaleOrdId",
         "",
         {"ERP_SalesOrder"},
         {"SubId"},
         "",
         nullptr,
         {},
         nullptr,
         nullptr,
         {},
         {{"InlandDuty", kTypedWithTheLine},
          {"Conai", kTypedWithTheLine},
          {"Transport", kTypedWithTheLine}},
         {}},
        {"ERP_CustQuotasDetail",
         "CustQuotaId",
         "",
         {"ERP_CustQuotas"},
         {"SubId"},
         "",
         nullptr,
         {},
         nullptr,
         nullptr,
         {},
         {{"InlandDuty", kTypedWithTheLine},
          {"Conai", kTypedWithTheLine},
          {"Transport", kTypedWithTheLine}},
         {}},
        {"ERP_PurchaseDocDetail",
         "PurchaseDocId",
         "",
         {"ERP_PurchaseDoc"},
         {"Line"},
         "",
         nullptr,
         {},
         nullptr,
         nullptr,
         {},
         {{"InlandDuty", kTypedWithTheLine},
          {"Conai", kTypedWithTheLine},
          {"Transport", kTypedWithTheLine}},
         {}},
    };
    return reaches;
}

// What the loaded libraries declare.
std::vector<DerivedRow> DeclaredDerived() {
    SqlConnection company;
    company.Open(":memory:", true);
    LibraryLoader loader;
    loader.LoadManifest(TestLibraries::LibDir() / LibraryManifest::kFileName, &company);
    return company.GetCatalog().GetDerived();
}

const Reach* ReachOf(const std::string& table) {
    for (const Reach& reach : Reaches())
        if (reach.table == table) return &reach;
    return nullptr;
}

std::string TextOf(const DbValue& value) {
    if (const auto* number = std::get_if<long long>(&value)) return std::to_string(*number);
    if (const auto* real = std::get_if<double>(&value)) return std::to_string(*real);
    return std::get<std::string>(value);
}

std::string TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return value.dump();
}

// A person's act done: on which row (its document's operation, the rest of its identity and
// its rank among the rows alike), and what was typed.
struct DoneAct {
    size_t number;
    std::string table;
    size_t document;
    std::vector<std::string> identity;
    size_t rank;
    Json typed;
};

// A derived row as the soak names it, and where a person reaches it.
struct DerivedRowFound {
    size_t document;
    std::vector<std::string> identity;
    size_t rank;
    // The window's key value, and the row's value in the grid's column.
    std::string key;
    std::string shown;
};

// --- Running them ---------------------------------------------------------------------------

// A document stored by the sequence: its final state as entering it afresh would type it.
struct Stored {
    size_t kind;
    std::string id;
    Json header;
    std::vector<Json> lines;
    // The operation of its last save.
    size_t saved;
};

// What a run of a sequence left, and the commands it ran.
struct Outcome {
    std::map<size_t, Stored> stored;
    // Operations of masters and batches that took effect.
    std::set<size_t> done;
    std::vector<std::string> commands;
    std::string failure;
    // How often each kind of operation took effect, was refused (and why) or was killed.
    std::map<std::string, int> tally;
    // The persons' acts done, in order.
    std::vector<DoneAct> acts;
};

// --- The sequence a person runs -------------------------------------------------------------

// A text a shell writes to `file` as it stands: a here-document whose end mark the text
// does not hold.
std::string HereDocument(const std::string& file, const std::string& text) {
    std::string mark = "CALICORE_END";
    while (text.find(mark) != std::string::npos) mark += "_";
    return "cat > '" + file + "' <<'" + mark + "'\n" + text + "\n" + mark + "\n";
}

// The test's folder, where a command names it, is the person's own.
std::string Here(std::string text) {
    const std::string mark = "{folder}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), ".");
    return text;
}

// `command` as a person pastes it into a shell, in a folder of their own holding the
// company "company.db": the files it reads written there first (its description, a message
// the test wrote beside the company in `folder`), then the program, killed at `kill` when not 0.
std::string Shown(const Command& command, const fs::path& folder, int kill = 0) {
    if (command.args.rfind("write ", 0) == 0)
        return HereDocument(command.args.substr(6), Here(command.json));
    if (command.args == "sqlite3")
        return "sqlite3 company.db <<'CALICORE_END'\n" + command.json + "\nCALICORE_END";
    std::string shown;
    std::string args = command.args;
    const std::string mark = "{folder}/";
    for (size_t at = args.find(mark); at != std::string::npos; at = args.find(mark, at)) {
        const size_t end = args.find_first_of("' ", at + mark.size());
        const std::string name = args.substr(at + mark.size(), end - at - mark.size());
        std::ifstream written(folder / name);
        if (written) {
            std::stringstream text;
            text << written.rdbuf();
            shown += HereDocument(name, text.str());
        }
        args.replace(at, mark.size(), "");
    }
    args = Here(args);
    if (!command.json.empty()) shown += HereDocument("step.json", Here(command.json));
    if (kill) shown += "CALICORE_TEST_KILL=commit:" + std::to_string(kill) + " ";
    shown += "calicore " + args + " --db company.db --date 2026-03-10";
    if (!command.json.empty()) shown += " --json step.json";
    return shown;
}

// The program on the path and a folder of the person's own (`where`: a shell word).
std::string ShownPlace(const std::string& where = "\"$(mktemp -d)\"") {
    const fs::path program =
        fs::weakly_canonical(fs::read_symlink("/proc/self/exe").parent_path() / ".." / "bin");
    return "export PATH='" + program.string() + "':\"$PATH\"\ncd " + where + "\n";
}

class SoakTest : public edit_roads::EditRoads {
protected:
    void SetUp() override {
        EditRoads::SetUp();
        ASSERT_NO_FATAL_FAILURE(Prepare(Base()));
        for (const Kind& kind : Kinds()) m_Fields.push_back(FieldsOf(kind));
    }

    // The change the walks' helpers take: the soaked company, and what its comparison leaves
    // out. Lines keep their numbers where documents name them, where a document entered
    // afresh numbers them anew.
    static Change Base() {
        Change change{"Soak", &Soaked(), {}, "", "", "", "", "", ""};
        change.allowed = edit_roads::kPurchaseLineNumbers;
        change.allowed.insert(
            change.allowed.end(),
            {{"ERP_InventoryEntriesDetail", "Line", "entry lines keep their numbers"},
             {"QV_FreeLoanMoviments", "InvEntryLine", "entry lines keep their numbers"},
             // The id of the document a crate movement came from, handed out by a counter.
             {"QV_SaleEmptyMovDetail", "DocIdRef", "a document's id"},
             // Drawn from a counter that a deleted document does not give back, as its number.
             {"QV_InlandDutyPayment", "DischargeNo", "a discharge's number"},
             {"QV_InlandDutyPayment", "ProposedDischargeNo", "a discharge's number"},
             // Texts that quote a document's number.
             {"QV_FreeLoanMoviments", "EntryNotes", "quotes an entry's number"},
             {"QV_BranchPlants", "Notes", "quotes an entry's number"},
             {"QV_BranchPlants", "NotesSigned", "marks the notes that quote an entry's number"}});
        return change;
    }

    // The header fields of `kind` that have a role the kind gives values to, as `describe`
    // lists them.
    std::vector<Field> FieldsOf(const Kind& kind) const {
        const std::vector<Command> asked = {{std::string("describe ") + kind.document, ""}};
        const fs::path printed = PreparedCompany::Of(
            asked,
            [&](const fs::path& file) {
                const ProgramRun run = On(File("before"), asked[0]);
                ASSERT_EQ(run.exitCode, 0) << run.output;
                std::ofstream(file) << run.output.substr(run.output.find('{'));
            },
            ".json");
        const Json described = Json::parse(std::ifstream(printed), nullptr, false);
        std::vector<Field> fields;
        if (described.is_discarded() || !described.contains("fields")) return fields;
        for (const Json& field : described["fields"]) {
            Role role;
            if (RoleOfField(field, role) && kind.values.count(role))
                fields.push_back({field["name"].get<std::string>(), role});
        }
        return fields;
    }

    static std::string Description(const Kind& kind, const Json& header,
                                   const std::vector<Json>& lines) {
        Json description = {{"header", header}};
        // A loading form run before the lines: the soak keeps it among the header as "load",
        // with the operation that entered the document it loads.
        if (header.contains("load")) {
            description["header"].erase("load");
            description["load"] = {{"finder", header["load"]["finder"]},
                                   {"documents", header["load"]["documents"]}};
        }
        if (!kind.grid.empty()) description["grid"] = kind.grid;
        description["lines"] = lines;
        // A row kept by hand in the empties grid, typed after the lines.
        if (header.contains("commands")) {
            description["header"].erase("commands");
            description["commands"] = header["commands"];
        }
        return description.dump();
    }

    // The greatest key of a kind's table: a document entered is the one above it.
    std::string LastKey(const fs::path& db, const Kind& kind) const {
        SqlConnection company;
        company.Open(db.string(), false);
        const auto rows = company.Query(std::string("SELECT COALESCE(MAX(") + kind.key +
                                        "), 0) FROM " + kind.table);
        return std::to_string(std::get<long long>(rows[0][0]));
    }

    // What makes the soaked company, as a person runs it: the demo and the masters of Soaked(),
    // and the command that follows them.
    std::string ShownCompany() const {
        std::string shown = ShownPlace() + Shown({"demo --seed", ""}, folder) + "\n";
        for (const Command& master : Soaked().masters) shown += Shown(master, folder) + "\n";
        return shown + Shown({"init", ""}, folder) + "\n";
    }

    // Runs `command` with the kill of `op`, then the next command when it was killed; whether
    // it took effect (a kill at the first commit stops all of it; a later one leaves the record
    // stored and the work it owes to the next command), or the failure.
    bool Ran(const fs::path& db, const Op& op, const Command& command, Outcome& outcome) const {
        outcome.commands.push_back("# " + std::to_string(op.number) + " " + ActName(op.act) + "\n" +
                                   Shown(command, folder, op.kill));
        ProgramRun run;
        {
            std::optional<TestKillSetting> kill;
            if (op.kill) kill.emplace("commit:" + std::to_string(op.kill));
            run = On(db, command);
        }
        const std::string label = Label(op) + ": ";
        if (op.kill && TestKillSetting::Killed(run.exitCode)) {
            ++outcome.tally[label + "killed at commit " + std::to_string(op.kill)];
            outcome.commands.push_back(Shown({"init", ""}, folder));
            const ProgramRun next = Next(db);
            if (next.exitCode != 0)
                outcome.failure = "the command after a kill failed:\n" + next.output;
            return op.kill > 1;
        }
        if (run.exitCode == 0) {
            ++outcome.tally[label + "done"];
            return true;
        }
        ++outcome.tally[label + "refused: " + run.output.substr(0, run.output.find('\n'))];
        if (run.exitCode != 1)
            outcome.failure = "exit " + std::to_string(run.exitCode) + ":\n" + run.output;
        return false;
    }

    static std::string Label(const Op& op) {
        const std::string act = ActName(op.act);
        if (op.act == Act::Master) return act + " " + Masters()[op.kind].name;
        if (op.act == Act::Batch) return act + " " + Batches()[op.kind].name;
        if (op.act == Act::PersonsAct) return act + " " + op.field;
        if (op.act == Act::Import) return act + " e-AD";
        if (op.act == Act::Load)
            return act + " " + Loaders()[static_cast<size_t>(op.quantity)].source + " into " +
                   Kinds()[op.kind].name;
        return act + " " + Kinds()[op.kind].name;
    }

    // Runs `ops` on a copy of the company before them.
    Outcome Run(const std::vector<Op>& ops, const fs::path& db) const {
        CompanyRows::Copy(File("before"), db);
        Outcome outcome;
        for (const Op& op : ops) {
            RunOne(op, db, outcome);
            if (!outcome.failure.empty()) break;
        }
        return outcome;
    }

    void RunOne(const Op& op, const fs::path& db, Outcome& outcome) const {
        if (op.act == Act::Enter && !IsOn(Kinds()[op.kind].switched)) return;
        if (op.act == Act::PersonsAct) return RunPersonsAct(op, db, outcome);
        if (op.act == Act::Load) return RunLoad(op, db, outcome);
        if (op.act == Act::Import) {
            if (IsOn("Imports") && Ran(db, op, Imported(op), outcome))
                outcome.done.insert(op.number);
            return;
        }
        if (op.act == Act::Master) {
            const Master& master = Masters()[op.kind];
            std::string json = master.json;
            json.replace(json.find("%v"), 2, op.value);
            if (Ran(db, op, {master.args, json}, outcome)) outcome.done.insert(op.number);
            return;
        }
        if (op.act == Act::Batch) {
            const Batch& batch = Batches()[op.kind];
            if (!IsOn(batch.switched)) return;
            if (Ran(db, op, {batch.args, batch.json}, outcome)) outcome.done.insert(op.number);
            return;
        }
        const Kind& kind = Kinds()[op.kind];
        if (op.act == Act::Enter) {
            const std::string last = LastKey(db, kind);
            Ran(db, op,
                {std::string("doc ") + kind.document, Description(kind, op.header, op.lines)},
                outcome);
            const std::string id = LastKey(db, kind);
            if (id != last)
                outcome.stored[op.number] = {op.kind, id, op.header, op.lines, op.number};
            return;
        }
        const auto found = outcome.stored.find(op.target);
        if (found == outcome.stored.end()) return;
        Stored& stored = found->second;
        const std::string at =
            std::string("doc ") + kind.document + " --key " + kind.key + "=" + stored.id;
        if (op.act == Act::Delete) {
            Ran(db, op, {at + " --delete", ""}, outcome);
            if (LastKeyIs(db, kind, stored.id)) return;
            outcome.stored.erase(found);
            return;
        }
        Json header = stored.header;
        std::vector<Json> lines = stored.lines;
        Json edit;
        if (op.act == Act::Field) {
            // A document whose party changes clears the branch it had (the host's own way):
            // entered afresh, it has none.
            for (const Field& field : m_Fields[op.kind])
                if (field.name == op.field && field.role == Role::Party &&
                    header.value(op.field, std::string()) != op.value)
                    for (const Field& branch : m_Fields[op.kind])
                        if (branch.role == Role::Branch) header.erase(branch.name);
            FollowDate(header, op.field, op.value);
            header[op.field] = op.value;
            edit = {{"header", {{op.field, op.value}}}};
        } else if (op.act == Act::AddLine) {
            lines.push_back(op.lines[0]);
            edit = {{"lines", op.lines}};
        } else {
            if (lines.empty()) return;
            const size_t row = op.row % lines.size();
            if (op.act == Act::DeleteLine) {
                lines.erase(lines.begin() + static_cast<long>(row));
                edit = {{"lines", {{{"row", row + 1}, {"delete", true}}}}};
            } else {
                lines[row][kind.counted] = op.quantity;
                edit = {{"lines", {{{"row", row + 1}, {kind.counted, op.quantity}}}}};
            }
        }
        if (!kind.grid.empty() && edit.contains("lines")) edit["grid"] = kind.grid;
        if (!Ran(db, op, {at, edit.dump()}, outcome)) return;
        stored.header = header;
        stored.lines = lines;
        stored.saved = op.number;
        CarriersFollow(outcome, op.target, op.number);
    }

    // A purchase document's posting date follows its document date while the two are equal
    // (DPurchaseDoc::DoDocumentDateChanged): a document date changed on an edit takes along a
    // posting date typed equal to it, where entering the document afresh types both as they
    // end. A date the header does not give is the application date the commands run on.
    static void FollowDate(Json& header, const std::string& field, const std::string& value) {
        static const std::map<std::string, std::string> follows = {
            {"ERP_PurchaseDoc_DocumentDate", "ERP_PurchaseDoc_PostingDate"}};
        const auto follower = follows.find(field);
        if (follower == follows.end() || !header.contains(follower->second)) return;
        const std::string was = header.value(field, std::string("2026-03-10"));
        if (header[follower->second].is_string() &&
            header[follower->second].get<std::string>() == was)
            header[follower->second] = value;
    }

    // --- Persons' acts ------------------------------------------------------------------------

    // The documents stored, by the operation that entered them: their kind and id.
    using Documents = std::map<size_t, std::pair<size_t, std::string>>;

    static Documents StoredDocuments(const Outcome& outcome) {
        Documents documents;
        for (const auto& [number, stored] : outcome.stored)
            documents[number] = {stored.kind, stored.id};
        return documents;
    }

    // The operation that entered the document a row of `reach` names, if the sequence stored it.
    static std::optional<size_t> DocumentOf(SqlConnection& company, const Reach& reach,
                                            const std::string& named, const std::string& docType,
                                            const Documents& documents) {
        if (named.rfind(reach.prefix, 0) != 0) return std::nullopt;
        const std::string id = named.substr(std::string(reach.prefix).size());
        for (const auto& [number, document] : documents) {
            const Kind& kind = Kinds()[document.first];
            if (document.second != id || std::find(reach.documents.begin(), reach.documents.end(),
                                                   kind.table) == reach.documents.end())
                continue;
            if (docType.empty()) return number;
            // The sales and purchase documents share their ids across types; an order's rows
            // are of no sales document's type.
            const bool typed = std::string(kind.table) != "ERP_SalesOrder";
            const std::string table = typed ? kind.table : "ERP_SaleDoc";
            const std::string key = typed ? kind.key : "SaleDocId";
            const bool same = !company
                                   .Query("SELECT 1 FROM " + table + " WHERE " + key +
                                              " = ? AND DocumentType = ?",
                                          {id, docType})
                                   .empty();
            if (same == typed) return number;
        }
        return std::nullopt;
    }

    // The rows of `reach`'s table whose document the sequence stored, ordered by their identity.
    static std::vector<DerivedRowFound> DerivedRows(const fs::path& db, const Reach& reach,
                                                    const Documents& documents) {
        const DerivedRow declared = [&] {
            for (const DerivedRow& row : DeclaredDerived())
                if (row.table == reach.table) return row;
            return DerivedRow::Of(reach.table, "");
        }();
        std::string columns;
        for (const std::string& column : declared.identity) columns += "\"" + column + "\", ";
        const std::string key = reach.key ? reach.key : "rowid";
        const std::string shown = reach.rowColumn ? reach.rowColumn : "rowid";
        SqlConnection company;
        company.Open(db.string(), false);
        const auto rows = company.Query(
            "SELECT " + columns + "\"" + key + "\", \"" + shown + "\" FROM " + reach.table +
            (reach.mayAct ? std::string(" WHERE ") + reach.mayAct : "") + " ORDER BY " + columns +
            "rowid");
        std::vector<DerivedRowFound> found;
        std::map<std::pair<size_t, std::vector<std::string>>, size_t> alike;
        for (const auto& row : rows) {
            std::string named, docType;
            std::vector<std::string> identity;
            for (size_t i = 0; i < declared.identity.size(); ++i) {
                const std::string& column = declared.identity[i];
                if (column == reach.document)
                    named = TextOf(row[i]);
                else if (column == "DocType")
                    docType = TextOf(row[i]);
                else if (std::find(reach.lines.begin(), reach.lines.end(), column) ==
                         reach.lines.end())
                    identity.push_back(TextOf(row[i]));
            }
            const std::optional<size_t> document =
                DocumentOf(company, reach, named, docType, documents);
            if (!document) continue;
            identity.insert(identity.begin(), docType);
            const size_t rank = alike[{*document, identity}]++;
            found.push_back({*document, identity, rank, TextOf(row[declared.identity.size()]),
                             TextOf(row[declared.identity.size() + 1])});
        }
        return found;
    }

    // The command that types `typed` on `row` of `reach` in its window, or why it cannot.
    std::optional<Command> ActOn(const fs::path& db, const Reach& reach, const DerivedRowFound& row,
                                 const Documents& documents, const Json& typed,
                                 std::string& why) const {
        std::string args;
        if (*reach.window) {
            args = std::string("doc ") + reach.window + " --key " + reach.key + "=" + row.key;
        } else {
            const auto& [kind, id] = documents.at(row.document);
            args = std::string("doc ") + Kinds()[kind].document + " --key " + Kinds()[kind].key +
                   "=" + id;
        }
        if (reach.grids.empty()) return Command{args, Json{{"header", typed}}.dump()};
        const ProgramRun shown = On(db, {"show" + args.substr(3), ""});
        const size_t brace = shown.output.find('{');
        const Json read = shown.exitCode == 0 && brace != std::string::npos
                              ? Json::parse(shown.output.substr(brace), nullptr, false)
                              : Json();
        if (read.is_discarded() || !read.contains("grids")) {
            why = "its window does not show:\n" + shown.output;
            return std::nullopt;
        }
        for (const std::string& grid : reach.grids) {
            if (!read["grids"].contains(grid)) continue;
            const Json& lines = read["grids"][grid];
            for (size_t i = 0; i < lines.size(); ++i) {
                if (!lines[i].contains(reach.gridColumn) ||
                    TextOf(lines[i][reach.gridColumn]) != row.shown)
                    continue;
                Json line = typed;
                line["row"] = i + 1;
                return Command{args, Json{{"grid", grid}, {"lines", {line}}}.dump()};
            }
        }
        why = "its window lists no row " + row.shown;
        return std::nullopt;
    }

    // A person's act: a declared table, a row of it the sequence's documents derived, one of
    // its acts (a typed column of those a person may type), done in the row's window.
    void RunPersonsAct(const Op& op, const fs::path& db, Outcome& outcome) const {
        if (!IsOn("PersonsActs")) return;
        // The tables whose rows the soak has a way to act on.
        std::vector<DerivedRow> declared = DeclaredDerived();
        std::erase_if(declared, [](const DerivedRow& row) {
            const Reach* reach = ReachOf(row.table);
            return reach && reach->typed.empty() && reach->acts.empty();
        });
        if (declared.empty()) return;
        const DerivedRow& derived = declared[op.kind % declared.size()];
        const Reach* reach = ReachOf(derived.table);
        if (!reach) return;
        const Documents documents = StoredDocuments(outcome);
        const std::vector<DerivedRowFound> rows = DerivedRows(db, *reach, documents);
        if (rows.empty()) return;
        const DerivedRowFound& row = rows[op.row % rows.size()];
        std::vector<std::pair<std::string, Json>> ways;
        for (const auto& [column, typed] : reach->typed) ways.push_back({column, typed});
        for (const auto& [act, typed] : reach->acts)
            ways.push_back({DerivedRow::NameOf(act), typed});
        const auto& [name, typed] = ways[static_cast<size_t>(op.quantity) % ways.size()];
        std::string why;
        const std::optional<Command> command = ActOn(db, *reach, row, documents, typed, why);
        Op named = op;
        named.field = std::string(reach->table) + " " + name;
        if (!command) {
            outcome.failure = named.field + ": " + why;
            return;
        }
        if (!Ran(db, named, *command, outcome)) return;
        outcome.acts.push_back(
            {op.number, reach->table, row.document, row.identity, row.rank, typed});
        // Done in the document's own window, the act is a save of the document.
        if (*reach->window) return;
        outcome.stored.at(row.document).saved = op.number;
        CarriersFollow(outcome, row.document, op.number);
    }

    // The persons' acts of `outcome` done again on the company built afresh, whose documents
    // are `documents`: each on the row of the same document, identity and rank, where it was
    // done among the operations before `next`, or once its document is entered when the
    // company built afresh enters it later (its last save came after the act). `replayed`
    // holds those done again.
    std::string ReplayedActs(const fs::path& db, const Outcome& outcome, const Documents& documents,
                             size_t next, std::set<size_t>& replayed) const {
        for (const DoneAct& done : outcome.acts) {
            if (done.number >= next || replayed.count(done.number)) continue;
            // The document's deletion took the row and what was done on it.
            const auto entered = documents.find(done.document);
            if (entered == documents.end() || entered->second.second.empty()) continue;
            replayed.insert(done.number);
            const Reach& reach = *ReachOf(done.table);
            const std::string what = "the person's act of operation " +
                                     std::to_string(done.number) + " (" + done.table + " " +
                                     done.typed.dump() + ") done again afresh";
            const std::vector<DerivedRowFound> rows = DerivedRows(db, reach, documents);
            const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
                return row.document == done.document && row.identity == done.identity &&
                       row.rank == done.rank;
            });
            if (found == rows.end()) return what + " finds no such row";
            std::string why;
            const std::optional<Command> command =
                ActOn(db, reach, *found, documents, done.typed, why);
            if (!command) return what + ": " + why;
            const ProgramRun run = On(db, *command);
            if (run.exitCode != 0)
                return what + " fails: " + command->args + " " + command->json + "\n" + run.output;
        }
        return "";
    }

    // --- Imports -------------------------------------------------------------------------------

    // The import of `op`, its message written in the test's folder.
    Command Imported(const Op& op) const {
        const std::string file = "IE801-" + op.value + ".xml";
        std::ofstream(folder / file) << IE801(op.value);
        return {"ead import --file '{folder}/" + file + "'",
                R"({"header": {"DAA_Destinazione_NrCivicoDestinazione": "7"}})"};
    }

    // --- Loaders -------------------------------------------------------------------------------

    // A document entered through the loading form of `op` from the document its target
    // entered, to the same customer or supplier.
    void RunLoad(const Op& op, const fs::path& db, Outcome& outcome) const {
        if (!IsOn("Loaders")) return;
        const auto source = outcome.stored.find(op.target);
        if (source == outcome.stored.end()) return;
        const Kind& kind = Kinds()[op.kind];
        const Kind& from = Kinds()[source->second.kind];
        Json header = op.header;
        const std::string party = PartyField(from);
        if (source->second.header.contains(party))
            header[PartyField(kind)] = source->second.header[party];
        header["load"] = {{"finder", Loaders()[static_cast<size_t>(op.quantity)].finder},
                          {"source", op.target},
                          {"documents", {std::stoll(source->second.id)}}};
        const std::string last = LastKey(db, kind);
        Ran(db, op, {std::string("doc ") + kind.document, Description(kind, header, op.lines)},
            outcome);
        const std::string id = LastKey(db, kind);
        if (id != last) outcome.stored[op.number] = {op.kind, id, header, op.lines, op.number};
    }

    // A document's save after a document loaded it: the company built afresh enters the loaded
    // one after it, since a form loads a document as it is stored.
    static void CarriersFollow(Outcome& outcome, size_t source, size_t number) {
        for (auto& [entered, stored] : outcome.stored)
            if (stored.header.contains("load") && stored.header["load"]["source"] == source)
                stored.saved = std::max(stored.saved, number);
    }

    // `header` of a document the company built afresh enters, its load naming the document
    // loaded as the company built afresh stored it.
    static Json LoadedAfresh(Json header, const Documents& documents) {
        if (!header.contains("load")) return header;
        const auto found = documents.find(header["load"]["source"].get<size_t>());
        if (found != documents.end() && !found->second.second.empty())
            header["load"]["documents"] = {std::stoll(found->second.second)};
        return header;
    }

    // Whether the record keyed `id` of `kind` is stored.
    bool LastKeyIs(const fs::path& db, const Kind& kind, const std::string& id) const {
        SqlConnection company;
        company.Open(db.string(), false);
        return !company
                    .Query(std::string("SELECT 1 FROM ") + kind.table + " WHERE " + kind.key +
                           " = " + id)
                    .empty();
    }

    // The company built afresh from what `outcome` left: the masters changed and batches run
    // that took effect, and each surviving document's final state where its last save stood.
    std::string Rebuilt(const std::vector<Op>& ops, const Outcome& outcome,
                        const fs::path& db) const {
        CompanyRows::Copy(File("before"), db);
        std::map<size_t, std::pair<size_t, const Stored*>> saved;
        for (const auto& [number, stored] : outcome.stored) saved[stored.saved] = {number, &stored};
        Documents documents;
        std::set<size_t> replayed;
        for (const Op& op : ops) {
            if (const std::string failure =
                    ReplayedActs(db, outcome, documents, op.number, replayed);
                !failure.empty())
                return failure;
            Command command;
            if (outcome.done.count(op.number) && op.act == Act::Master) {
                const Master& master = Masters()[op.kind];
                command = {master.args, master.json};
                command.json.replace(command.json.find("%v"), 2, op.value);
            } else if (outcome.done.count(op.number) && op.act == Act::Import) {
                command = Imported(op);
            } else if (outcome.done.count(op.number) && op.act == Act::Batch) {
                command = {Batches()[op.kind].args, Batches()[op.kind].json};
            } else if (const auto found = saved.find(op.number); found != saved.end()) {
                const Stored& stored = *found->second.second;
                const Kind& kind = Kinds()[stored.kind];
                command = {std::string("doc ") + kind.document,
                           Description(kind, LoadedAfresh(stored.header, documents), stored.lines)};
                documents[found->second.first] = {stored.kind, ""};
            } else {
                continue;
            }
            const ProgramRun run = On(db, command);
            // A batch finds less to do than it did in the soak where the documents it worked on
            // are entered later, and may find nothing.
            if (run.exitCode != 0 && !(op.act == Act::Batch && run.exitCode == 1))
                return "operation " + std::to_string(op.number) +
                       " entered afresh fails: " + command.args + " " + command.json + "\n" +
                       run.output;
            if (const auto found = saved.find(op.number); found != saved.end())
                documents[found->second.first].second =
                    LastKey(db, Kinds()[found->second.second->kind]);
        }
        // Every act left: a shrunk sequence keeps the numbers of the operations it took, which
        // may be past its own length.
        return ReplayedActs(db, outcome, documents, std::numeric_limits<size_t>::max(), replayed);
    }

    CompanyRows::Rows Rows(const fs::path& db) const {
        Change change = Base();
        if (!IsOn("NextLastCost"))
            change.allowed.push_back(
                {"ERP_ItemsFiscalData", "NextLastCostNet", "a fault still open: NextLastCost"});
        AllowPersonsActs(change);
        return RowsOf(change, db, Compared::Change);
    }

    // The record of the persons' acts names a row by its document's id, which the company built
    // afresh hands out anew; and an advertising movement saved in its window is kept by hand
    // whole, with the totals of the invoice when the act was done.
    static void AllowPersonsActs(Change& change) {
        change.allowed.push_back({"TB_PersonActs", "RowKey", "names a row by its document's id"});
        if (!IsOn("PersonsActs")) return;
        for (const char* total : {"TotTaxableAmount", "TotPayableAmount"})
            change.allowed.push_back(
                {"QV_AdvMaterial", total,
                 "a movement kept by hand keeps the totals it was saved with"});
    }

    // The rows of the stock kept by item, storage and specificator in a fiscal period whose
    // quantities delivered and returned are not the sums of what the lines of the entries
    // posted in that period say they moved there ("kept"), and the sums no row keeps ("moved").
    static std::string StockMovedElsewhere(const fs::path& db) {
        static const char* const kPhase = R"(
            SELECT CAST(strftime('%Y', e.PostingDate) AS INT) AS y,
                   CAST(strftime('%m', e.PostingDate) AS INT) AS p, d.Item AS i,
                   e.StoragePhase@ AS s, e.SpecificatorTypePhase@ AS t,
                   CASE WHEN COALESCE(e.SpecificatorPhase@, '') = '' THEN '-'
                        ELSE e.SpecificatorPhase@ END AS sp,
                   d.PostedDeliveredPhase@ AS dq, d.PostedReturnedPhase@ AS rq
            FROM ERP_InventoryEntriesDetail d JOIN ERP_InventoryEntries e ON e.EntryId = d.EntryId
            WHERE COALESCE(e.StoragePhase@, '') <> '')";
        std::string phases;
        for (const char phase : {'1', '2'}) {
            std::string one = kPhase;
            for (size_t at = one.find('@'); at != std::string::npos; at = one.find('@', at))
                one[at] = phase;
            phases += (phases.empty() ? "" : " UNION ALL ") + one;
        }
        const std::string sql =
            "WITH moved AS (" + phases +
            "), sums AS (SELECT y, p, i, s, t, sp, ROUND(SUM(dq), 6) AS sd, ROUND(SUM(rq), 6) AS "
            "sr FROM moved GROUP BY y, p, i, s, t, sp), summed AS (SELECT * FROM sums WHERE sd "
            "<> 0 OR sr <> 0), kept AS (SELECT FiscalYear, FiscalPeriod, Item, Storage, "
            "SpecificatorType, Specificator, ROUND(DeliveredQty, 6) AS kd, ROUND(ReturnedQty, 6) "
            "AS kr FROM ERP_ItemsStorageQty WHERE kd <> 0 OR kr <> 0) "
            "SELECT 'kept', * FROM (SELECT * FROM kept EXCEPT SELECT * FROM summed) UNION ALL "
            "SELECT 'moved', * FROM (SELECT * FROM summed EXCEPT SELECT * FROM kept)";
        SqlConnection company;
        company.Open(db.string(), false);
        CompanyRows::Rows rows = company.Query(sql);
        return rows.empty() ? "" : CompanyRows::Difference(rows, {}, 12);
    }

    // Every stored row held to the rules a commit holds the rows it wrote to: each code it
    // names is a stored record's, and no rule of uniqueness is broken. The tables whose rows
    // are records of a kind by a flag (a container among the items) are left out: a written
    // row of theirs is also asked whether it left its kind, which the rows the soak never
    // wrote did not.
    static std::string GoneRecords(const fs::path& db) {
        SqlConnection company;
        company.Open(db.string(), false);
        LibraryLoader loader;
        loader.LoadManifest(TestLibraries::LibDir() / LibraryManifest::kFileName, &company);
        const SqlCatalog& catalog = company.GetCatalog();
        std::set<std::string> flagged;
        for (const RecordKind& kind : catalog.GetKinds())
            if (!kind.typeColumn.empty()) flagged.insert(kind.table);
        CommitRules::Written every;
        for (const SqlCatalog::Entry& entry : catalog.GetEntries()) {
            if (entry.kind != SqlCatalog::TABLE || flagged.count(entry.tableName)) continue;
            for (const auto& row : company.Query("SELECT rowid FROM \"" + entry.tableName + "\""))
                every[entry.tableName].insert(std::get<long long>(row[0]));
        }
        return CommitRules::Broken(company, every);
    }

    // The failure of `ops`, empty when the three checks hold after them.
    std::string Failure(const std::vector<Op>& ops, std::vector<std::string>* commands = nullptr,
                        std::map<std::string, int>* tally = nullptr) {
        const Outcome outcome = Run(ops, File("soaked"));
        if (commands) *commands = outcome.commands;
        if (tally) *tally = outcome.tally;
        if (!outcome.failure.empty()) return outcome.failure;
        const CompanyRows::Rows soaked = Rows(File("soaked"));
        // The balances the program keeps, rebuilt from the movements stored.
        CompanyRows::Copy(File("soaked"), File("balances"));
        const Batch& loans = Batches()[0];
        const ProgramRun run = IsOn(loans.switched) ? On(File("balances"), {loans.args, loans.json})
                                                    : ProgramRun{0, ""};
        if (run.exitCode != 0 && run.output.find(kNoLoans) == std::string::npos)
            return std::string(loans.name) + " fails:\n" + run.output;
        std::string difference = CompanyRows::Difference(Rows(File("balances")), soaked, 12);
        if (!difference.empty())
            return "the loan movements rebuilt (+) differ from those kept (-):\n" + difference;
        const std::string stock = StockMovedElsewhere(File("soaked"));
        if (!stock.empty())
            return "the stock kept differs from the sum of the entries' lines:\n" + stock;
        const std::string gone = GoneRecords(File("soaked"));
        if (!gone.empty()) return "a row names a record that is gone: " + gone;
        const std::string rebuilt = Rebuilt(ops, outcome, File("rebuilt"));
        if (!rebuilt.empty()) return rebuilt;
        difference = CompanyRows::Difference(soaked, Rows(File("rebuilt")), 12);
        if (!difference.empty())
            return "the company soaked (+) differs from the one built afresh (-):\n" + difference;
        return "";
    }

    // Delta debugging: the shortest subsequence of `ops` found that still fails.
    // What a failure is, so that shrinking keeps to it: its first line, and the table of the
    // first row that differs.
    static std::string Signature(const std::string& failure) {
        const size_t line = failure.find('\n');
        std::string signature = failure.substr(0, line);
        if (line != std::string::npos && failure.size() > line + 5 && failure[line + 1] == ' ')
            signature += failure.substr(line + 5, failure.find('|', line) - line - 5);
        return signature;
    }

    std::vector<Op> Shrunk(std::vector<Op> ops, const std::string& signature) {
        // The shortest failing prefix first, by halves: most faults show soon after the
        // operation that makes them, and a shorter sequence makes every later trial cheaper.
        size_t passes = 0, fails = ops.size();
        while (fails - passes > 1) {
            const size_t middle = (passes + fails) / 2;
            if (Signature(Failure({ops.begin(), ops.begin() + static_cast<long>(middle)})) !=
                signature)
                passes = middle;
            else
                fails = middle;
        }
        ops.resize(fails);
        size_t parts = 2;
        while (ops.size() >= 2) {
            const size_t size = (ops.size() + parts - 1) / parts;
            bool reduced = false;
            for (size_t from = 0; from < ops.size() && !reduced; from += size) {
                std::vector<Op> rest(ops.begin(), ops.begin() + static_cast<long>(from));
                rest.insert(rest.end(),
                            ops.begin() + static_cast<long>(std::min(from + size, ops.size())),
                            ops.end());
                if (Signature(Failure(rest)) == signature) {
                    ops = std::move(rest);
                    parts = std::max<size_t>(parts - 1, 2);
                    reduced = true;
                }
            }
            if (reduced) continue;
            if (parts >= ops.size()) break;
            parts = std::min(ops.size(), parts * 2);
        }
        return ops;
    }

    void Soak(unsigned seed, size_t count) {
        if (const char* on = std::getenv("CALICORE_SOAK_KINDS")) {
            std::istringstream names(on);
            for (std::string name; std::getline(names, name, ',');)
                EXPECT_TRUE(name == "all" || std::find(kSwitchedKinds.begin(), kSwitchedKinds.end(),
                                                       name) != kSwitchedKinds.end())
                    << "CALICORE_SOAK_KINDS names no kind of the soak: " << name;
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(count) + " operations");
        const std::vector<Op> ops = Generator(seed, m_Fields).Draw(count);
        std::map<std::string, int> tally;
        const std::string failure = Failure(ops, nullptr, &tally);
        if (std::getenv("CALICORE_SOAK_TALLY"))
            for (const auto& [what, times] : tally) std::cout << times << "\t" << what << "\n";
        if (failure.empty()) return;
        const char* shrink = std::getenv("CALICORE_SOAK_SHRINK");
        if (shrink && std::string(shrink) == "off") {
            ADD_FAILURE() << failure;
            return;
        }
        std::vector<std::string> commands;
        const std::vector<Op> shortest = Shrunk(ops, Signature(failure));
        const std::string shrunk = Failure(shortest, &commands);
        std::string shown;
        for (const std::string& command : commands) shown += command + "\n";
        ADD_FAILURE() << failure << "\nthe shortest sequence that still fails (" << shortest.size()
                      << " operations) fails so:\n"
                      << shrunk << "\nrun so, pasted into a shell (bash):\n"
                      << ShownCompany() << shown;
    }

    std::vector<std::vector<Field>> m_Fields;
};

// Every derived table the loaded libraries declare, each act a person may do on its rows and
// each column a person may type there has its way in the soak (Reaches), or says why not.
TEST(SoakReaches, EveryDeclaredActHasAWay) {
    const std::vector<DerivedRow> declared = DeclaredDerived();
    ASSERT_FALSE(declared.empty());
    for (const DerivedRow& row : declared) {
        const Reach* reach = ReachOf(row.table);
        ASSERT_TRUE(reach) << row.table << " is declared: the soak reaches its rows";
        for (const auto& [act, column] : row.acts)
            EXPECT_TRUE(std::any_of(reach->acts.begin(), reach->acts.end(),
                                    [&](const auto& way) { return way.first == act; }))
                << row.table << ": a person may do '" << DerivedRow::NameOf(act)
                << "': the soak does it";
        for (const std::string& column : row.typed) {
            const auto named = [&](const auto& way) { return way.first == column; };
            EXPECT_TRUE(std::any_of(reach->typed.begin(), reach->typed.end(), named) ||
                        std::any_of(reach->untyped.begin(), reach->untyped.end(), named))
                << row.table << "." << column << " may be typed: the soak types it";
        }
    }
}

// The sequence a failing seed prints runs as it stands, pasted into a shell: a description
// holding a quote, a command killed at its commit and the one that follows it.
TEST(SoakPrinted, ASequenceRunsPastedIntoAShell) {
    const fs::path folder =
        fs::temp_directory_path() /
        ("soak-printed-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(getpid()));
    const fs::path pasted = folder / "pasted";
    fs::create_directories(pasted);
    const Command item{kItems, R"({"header": {"ERP_Item_Item": "ETNA",
        "ERP_Item_Description": "Acqua dell'Etna", "ERP_Item_BaseUoM": "NR"}})"};
    const fs::path script = folder / "pasted.sh";
    std::ofstream(script) << ShownPlace("'" + pasted.string() + "'")
                          << Shown({"demo --seed", ""}, folder) << "\n"
                          << Shown(item, folder, 1) << " || true\n"
                          << Shown({"init", ""}, folder) << "\n"
                          << Shown(item, folder) << "\n";
    const int ran = std::system(("bash -e '" + script.string() + "' > /dev/null 2>&1").c_str());
    std::stringstream shown;
    shown << std::ifstream(script).rdbuf();
    std::vector<std::vector<DbValue>> stored;
    {
        SqlConnection company;
        company.Open((pasted / "company.db").string(), false);
        stored = company.Query("SELECT Description FROM ERP_Item WHERE Item = 'ETNA'");
    }
    fs::remove_all(folder);
    ASSERT_EQ(ran, 0) << shown.str();
    EXPECT_EQ(stored, (std::vector<std::vector<DbValue>>{{"Acqua dell'Etna"}})) << shown.str();
}

TEST_F(SoakTest, FixedSeed) {
    Soak(93, 60);
}

// Seeds and length from the environment (`make soak`); skipped when none is given.
TEST_F(SoakTest, Seeds) {
    const char* seeds = std::getenv("CALICORE_SOAK_SEEDS");
    if (!seeds) GTEST_SKIP() << "CALICORE_SOAK_SEEDS names no seed (make soak SEEDS=...)";
    const char* count = std::getenv("CALICORE_SOAK_OPS");
    std::istringstream list(seeds);
    for (unsigned seed; list >> seed;) Soak(seed, count ? std::stoul(count) : 300);
}

}  // namespace soak
