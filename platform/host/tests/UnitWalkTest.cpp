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
// deposit; the customer C1 has an end-of-year budget. Made once per build and copied.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "EditRoads.h"
#include "PreparedCompany.h"
#include "RoadCompanies.h"
#include "tboledb/SqlConnection.h"

namespace unit_walk {

using edit_roads::Allowed;
using edit_roads::Command;
using edit_roads::Company;
using Json = nlohmann::ordered_json;

// --- The company ----------------------------------------------------------------------------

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
                 {"Descrizione": "sconto", "DiscountValue": 10, "Startingdate": "2026-01-01"},
                 {"Descrizione": "bottiglia", "DiscountType": 459800576, "DiscountValue": 0.05,
                  "Startingdate": "2026-01-01"}]},
              {"grid": "ItemSuppAdminDiscounts", "lines": [{"Descrizione": "premio",
                 "DiscountType": 459800576, "DiscountValue": 0.5, "Startingdate": "2026-01-01"}]},
              {"grid": "ItemSuppCommDiscounts", "lines": [
                 {"Descrizione": "volume", "DiscountValue": 2, "Startingdate": "2026-01-01"},
                 {"Descrizione": "bottiglia", "DiscountType": 459800576, "DiscountValue": 0.1,
                  "Startingdate": "2026-01-01"}]}]})"},
                          {"doc ERP.CustomersSuppliers.Documents.Customers", R"({"header": {
                 "ERP_CustSupp_CustSupp": "C1", "ERP_CustSupp_CompanyName": "Bar Centrale"},
                 "grid": "CustomerBudget", "lines": [{"Massimale": 1, "ScontoValore": 0.1}]})"},
                          RoadCompanies::Unit("NR")});
        const std::vector<Command> budget = RoadCompanies::BudgetCreditNotes();
        c.masters.insert(c.masters.end(), budget.begin(), budget.end());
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

// The end-of-year budget of 2026 for C1, its credit note made.
const Command kBudget = {"run Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget",
                         R"({"pages": [{"header": {"year": 2026}},
        {"grid": "BudgetBody", "lines": [{"row": 1, "Sel.": true}]},
        {"header": {"GeneraDoc": true}}]})"};

const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = {
        {"BillNational", "ERP.Purchases.Documents.BillOfLading", kFromNat, {}, kCostCalls},
        {"BillIntraEU", "ERP.Purchases.Documents.BillOfLading", kFromEu, {}, kCostCalls},
        {"PurchaseInvoiceNational", "ERP.Purchases.Documents.Invoice", Logged(kFromNat)},
        {"PurchaseInvoiceIntraEU", "ERP.Purchases.Documents.Invoice", Logged(kFromEu)},
        {"PurchaseCreditNoteNational", "ERP.Purchases.Documents.CreditNote", Logged(kFromNat)},
        {"PurchaseCreditNoteIntraEU", "ERP.Purchases.Documents.CreditNote", Logged(kFromEu)},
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
        {"SaleOrder", "ERP.Sales.Documents.SaleOrder", {{"ERP_SalesOrder_CustSupp", "C1"}}},
        {"Quotation", "ERP.Sales.Documents.CustQuota", {{"ERP_CustQuotas_CustSupp", "C1"}}},
        {"InventoryEntry",
         "ERP.Inventory.Documents.InventoryEntries",
         {{"ERP_InventoryEntries_Reason", "ACQ"}}},
    };
    return roads;
}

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
    const Road* road;
    const Typed* other;
};

std::string NameOf(const Walk& walk) {
    return std::string(walk.road->name) + "In" + walk.other->uom;
}

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << NameOf(walk);
}

std::vector<Walk> Walks() {
    std::vector<Walk> walks;
    for (const Road& road : Roads())
        for (const Typed& other : kOtherUnits) walks.push_back({&road, &other});
    return walks;
}

// --- The walk -------------------------------------------------------------------------------

class UnitWalk : public edit_roads::EditRoads {
protected:
    // The company every case starts from, as File("before").
    void PrepareUnits() const {
        edit_roads::Change change;
        change.company = &GoodsInUnits();
        Prepare(change);
    }

    // What `args` prints on the company before, once per build: it depends on the libraries.
    Json PrintedOnce(const std::string& args) const {
        const std::vector<Command> asked = {{args, ""}};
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

    // The goods on the road's document, typed in `typed`, on the company `name`.
    void EnterGoods(const Road& road, const Typed& typed, const std::string& name) const {
        const Json described = PrintedOnce(std::string("describe ") + road.document);
        const Json* grid = LinesGrid(described);
        ASSERT_NE(grid, nullptr) << road.document << " has no lines in a unit";
        const Json description = {{"header", road.header},
                                  {"grid", (*grid)["id"].dump()},
                                  {"lines",
                                   {{{"Item", "BEER"},
                                     {"UoM", typed.uom},
                                     {"Qty", typed.qty},
                                     {"UnitValue", typed.unitValue}}}}};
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

    // The functions' answers on the company `name`, one line each; those of a function
    // `allowed` names are left out.
    std::string Answers(const Road& road, const std::string& name,
                        const std::vector<Allowed>& allowed) const {
        std::string answers;
        for (const std::string& call : road.calls) {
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
        ASSERT_NO_FATAL_FAILURE(PrepareUnits());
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
    const Road& road = *GetParam().road;
    ASSERT_NO_FATAL_FAILURE(EnterGoods(road, kBottles, "bottles"));
    ASSERT_NO_FATAL_FAILURE(EnterGoods(road, *GetParam().other, "other"));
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
    EXPECT_EQ(Answers(road, "other", allowed), Answers(road, "bottles", allowed));
}

INSTANTIATE_TEST_SUITE_P(Walks, UnitWalkTest, ::testing::ValuesIn(Walks()),
                         [](const auto& info) { return NameOf(info.param); });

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
