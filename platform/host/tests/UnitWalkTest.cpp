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

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "EditRoads.h"
#include "PreparedCompany.h"
#include "RoadCompanies.h"

namespace unit_walk {

using edit_roads::Allowed;
using edit_roads::Command;
using edit_roads::Company;
using Json = nlohmann::ordered_json;

// --- The company ----------------------------------------------------------------------------

const Company& Units() {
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
                 "grid": "CustomerBudget", "lines": [{"Massimale": 10, "ScontoValore": 0.1}]})"}});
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
};
const Typed kBottles{"BT", 24, 1.2};
const std::vector<Typed> kOtherUnits = {{"CT", 2, 14.4}};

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

// The customs file of the month, which takes the registered excise lines.
const Command kCustomsFile = {"run Calicore.QVTeleAccise.BatchDocuments.ExportDoganaRecords",
                              R"({"header": {"DataDa": "2026-03-01", "DataA": "2026-03-31"}})"};
// The end-of-year budget of 2026 for C1, its credit note made.
const Command kBudget = {"run Calicore.VuvaradEzovovuzoviv.BatchDocuments.WizardBudget",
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
        {"DeliveryNote", "ERP.Sales.Documents.DeliveryNotes", kToC1, {kCustomsFile}},
        {"Invoice", "ERP.Sales.Documents.Invoice", kToC1, {kBudget}},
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
const std::vector<LeftOutDocument> kDocumentsLeftOut = {};

// The columns that are per unit of the line by design: the line's own quantity, unit and
// values of one unit. What a line is worth, owes or weighs as a whole (its amount, duty,
// litres, packs, crates, entries) is compared.
const std::vector<Allowed> kPerLineUnit = {
    {"ERP_PurchaseDocDetail", "Qty", "the quantity typed, in the line's unit"},
    {"ERP_PurchaseDocDetail", "UoM", "the unit typed"},
    {"ERP_PurchaseDocDetail", "UnitValue", "the value of one line unit"},
    {"ERP_PurchaseDocDetail", "NetGoods", "the net value of one line unit"},
    {"ERP_PurchaseDocDetail", "PurchasePrice", "the price of one line unit"},
    {"ERP_PurchaseDocDetail", "InlandDuty", "the excise of one line unit"},
    {"ERP_PurchaseDocDetail", "InvoiceDiscountAmount", "the discount on one line unit"},
    {"ERP_PurchaseDocDetail", "AdminDiscountAmount", "the discount on one line unit"},
    {"ERP_PurchaseDocDetail", "CommDiscountAmount", "the discount on one line unit"},
    {"ERP_PurchaseOrdDetails", "Qty", "the quantity typed, in the line's unit"},
    {"ERP_PurchaseOrdDetails", "UoM", "the unit typed"},
    {"ERP_PurchaseOrdDetails", "UnitValue", "the value of one line unit"},
    {"ERP_PurchaseOrdDetails", "NetGoods", "the net value of one line unit"},
    {"ERP_PurchaseOrdDetails", "PurchasePrice", "the price of one line unit"},
    {"ERP_PurchaseOrdDetails", "InvoiceDiscountAmount", "the discount on one line unit"},
    {"ERP_PurchaseOrdDetails", "AdminDiscountAmount", "the discount on one line unit"},
    {"ERP_PurchaseOrdDetails", "CommDiscountAmount", "the discount on one line unit"},
    {"ERP_SaleDocDetail", "Qty", "the quantity typed, in the line's unit"},
    {"ERP_SaleDocDetail", "UoM", "the unit typed"},
    {"ERP_SaleDocDetail", "UnitValue", "the value of one line unit"},
    {"ERP_SaleDocDetail", "NetGoods", "the net value of one line unit"},
    {"ERP_SaleDocDetail", "SalePrice", "the price of one line unit"},
    {"ERP_SaleDocDetail", "InlandDuty", "the excise of one line unit"},
    {"ERP_SaleDocDetail", "InvoiceDiscountAmount", "the discount on one line unit"},
    {"ERP_SaleDocDetail", "AdminDiscountAmount", "the discount on one line unit"},
    {"ERP_SaleDocDetail", "CommDiscountAmount", "the discount on one line unit"},
    {"ERP_SaleOrdDetails", "Qty", "the quantity typed, in the line's unit"},
    {"ERP_SaleOrdDetails", "UoM", "the unit typed"},
    {"ERP_SaleOrdDetails", "UnitValue", "the value of one line unit"},
    {"ERP_CustQuotasDetail", "Qty", "the quantity typed, in the line's unit"},
    {"ERP_CustQuotasDetail", "UoM", "the unit typed"},
    {"ERP_CustQuotasDetail", "UnitValue", "the value of one line unit"},
    {"ERP_InventoryEntriesDetail", "Qty", "the quantity typed, in the line's unit"},
    {"ERP_InventoryEntriesDetail", "UoM", "the unit typed"},
    {"ERP_InventoryEntriesDetail", "UnitValue", "the value of one line unit"},
    {"QV_InlandDutyDoc", "Qty", "the quantity of the purchase line, in its unit"},
    {"QV_InlandDutyDoc", "UoM", "the unit of the purchase line"},
};

// Cases that show a fault still open, skipped with what the difference shows while it is
// mended (CALICORE_WALK_FAULTS=run runs them all the same).
struct KnownFault {
    const char* walk;
    const char* why;
};
const std::vector<KnownFault> kKnownFaults = {};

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
        change.company = &Units();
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
        EXPECT_FALSE(json.is_discarded()) << args << " printed no JSON";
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

    CompanyRows::Rows RowsOf(const Road& road, const std::string& name) const {
        const std::vector<Allowed> allowed = edit_roads::Joined({kPerLineUnit, road.allowed});
        return CompanyRows::Of(
            File(name), [&](const std::string& table, const std::string& column) {
                return edit_roads::LeftOut(table, column, allowed, edit_roads::Compared::Change);
            });
    }

    // The functions' answers on the company `name`, one line each.
    std::string Answers(const Road& road, const std::string& name) const {
        std::string answers;
        for (const std::string& call : road.calls) {
            const ProgramRun run = On(File(name), {"call " + call, ""});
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
        const char* faults = std::getenv("CALICORE_WALK_FAULTS");
        const bool skipFaults = !faults || std::string(faults) != "run";
        for (const KnownFault& fault : skipFaults ? kKnownFaults : std::vector<KnownFault>{})
            if (NameOf(GetParam()) == fault.walk)
                GTEST_SKIP() << "a fault still open: " << fault.why;
        ASSERT_NO_FATAL_FAILURE(PrepareUnits());
    }
};

TEST_P(UnitWalkTest, TheSameGoodsInAnyUnitLeaveTheSameCompany) {
    const Road& road = *GetParam().road;
    ASSERT_NO_FATAL_FAILURE(EnterGoods(road, kBottles, "bottles"));
    ASSERT_NO_FATAL_FAILURE(EnterGoods(road, *GetParam().other, "other"));
    std::string why;
    for (const Allowed& a : edit_roads::Joined({kPerLineUnit, road.allowed}))
        why += std::string("left out: ") + a.table + "." + (a.column ? a.column : "*") + " (" +
               a.why + ")\n";
    EXPECT_EQ(CompanyRows::Difference(RowsOf(road, "other"), RowsOf(road, "bottles"), 20), "")
        << "typed in " << GetParam().other->uom << " (+) against in bottles (-)\n"
        << why;
    EXPECT_EQ(Answers(road, "other"), Answers(road, "bottles"));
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
    int counted = 0;
    for (const Json& entry : listed) {
        if (entry.value("kind", std::string()) != "document") continue;
        const std::string name = entry["namespace"].get<std::string>();
        const std::string document = name.substr(name.find('.') + 1);
        if (!LinesGrid(PrintedOnce("describe " + document))) continue;
        ++counted;
        bool walked = false;
        for (const Road& road : Roads()) walked = walked || document == road.document;
        for (const LeftOutDocument& left : kDocumentsLeftOut)
            walked = walked || document == left.document;
        EXPECT_TRUE(walked) << document << " has lines in a unit and is walked by no road";
    }
    EXPECT_GT(counted, 0) << "list offers no document with lines in a unit";
}

}  // namespace unit_walk
