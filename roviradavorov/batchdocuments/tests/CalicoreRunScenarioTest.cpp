// The cargo-plan wizard run through the host program on a company of its own, as a user runs
// it: customer, item, vehicle and order entered through their documents, then the wizard
// page by page, an order ticked by typing its vehicle.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempFolder.h"
#include "tboledb/SqlConnection.h"
#include "testing/CalicoreProgram.h"
#include "testing/CompanyRows.h"
#include "testing/PreparedSteps.h"

namespace {

using Rows = std::vector<std::vector<DbValue>>;

constexpr const char* kWizard = "Calicore.RovirAdAvorov.BatchDocuments.WizardCargoPlan";
// The orders of area A1; page 3 types the vehicle into the first; Start generates the plans.
constexpr const char* kTickFirstOrder = R"({
    "pages": [{"header": {"AreaSelezione": true, "AreaInizio": "a1"}},
              {"header": {"DataConsegna": "2026-03-12"}},
              {"grid": "WizardCargoPlanBody", "lines": [{"row": 1, "Automezzo": "V1"}]},
              {}, {}]})";

class CalicoreRunScenarioTest : public ::testing::Test {
protected:
    static std::filesystem::path Program() {
        const char* lib = std::getenv("CALICORE_LIB_DIR");
        return std::filesystem::path(lib ? lib : ".") / ".." / "bin" / "calicore";
    }
    ProgramRun Calicore(const char* command, const std::string& ns, const std::string& json) {
        const auto file = m_Folder.Path() / "input.json";
        std::ofstream(file) << json;
        return ProgramRun::Of(
            Program(), {command, ns, "--db", Db(), "--date", "2026-03-10", "--json", file.string()},
            m_Folder.Path());
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }
    Rows Query(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    void SetUp() override {
        // Only init and demo create a company.
        ASSERT_EQ(ProgramRun::Of(Program(), {"init", "--db", Db()}, m_Folder.Path()).exitCode, 0);
        m_Prepared.Start(Db());
        m_Prepared.Take("CalicoreRunScenarioTest::StartingCompany", [this] { StartingCompany(); });
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void StartingCompany() {
        const struct {
            const char* ns;
            const char* json;
        } steps[] = {
            {"Calicore.QVServer.Documents.CalicoreDefault",
             R"({"header": {"QV_SaleDefault_PacksUoMMoviment": true}})"},
            // The units the item is counted in, entered before it.
            {"ERP.Items.Documents.UnitsOfMeasure",
             R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": "BT"}})"},
            {"ERP.Items.Documents.UnitsOfMeasure",
             R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": "CT"}})"},
            {"ERP.CustomersSuppliers.Documents.Customers",
             R"({"header": {"ERP_CustSupp_CustSupp": "C1", "ERP_CustSupp_CompanyName": "Bar",
                            "ERP_CustSupp_City": "Milano", "ERP_CustSupp_OpeningTimes": "8-18"},
                 "lines": [{"Branch": "B1", "Distance": 12.5}]})"},
            {"ERP.Items.Documents.Items", R"({
                "header": {"ERP_Item_Item": "BEER", "ERP_Item_BaseUoM": "BT"},
                "grid": "ComparableUoM",
                "lines": [{"ComparableUoM": "CT", "BaseUoMQty": 12, "GrossWeight": 12.5,
                           "GrossVolume": 0.02, "NetWeight": 11}]})"},
            {"Calicore.RovirAdAvorov.Documents.Vehicles",
             R"({"header": {"VE_Vehicles_Vehicle": "V1", "VE_Vehicles_GrossWeight": 3500,
                            "VE_Vehicles_GrossVolume": 10}})"},
            {"ERP.Sales.Documents.SaleAreas",
             R"({"header": {"ERP_SaleAreas_Area": "a1", "ERP_SaleAreas_Description": "Centro"}})"},
            {"ERP.Sales.Documents.SaleAreas", R"({"header": {"ERP_SaleAreas_Area": "a2"}})"},
            {"ERP.Sales.Documents.SaleOrder", R"({
                "header": {"ERP_SalesOrder_CustSupp": "C1", "ERP_SalesOrder_Area": "A1"},
                "lines": [{"Item": "BEER", "Qty": 120, "PacksUoM": "CT", "Packs": 10},
                          {"Item": "BEER", "Qty": 24, "PacksUoM": "CT", "Packs": 2}]})"},
            {"ERP.Sales.Documents.SaleOrder", R"({
                "header": {"ERP_SalesOrder_CustSupp": "C1", "ERP_SalesOrder_Area": "A2",
                           "ERP_SalesOrder_ShipToBranch": "b1"},
                "lines": [{"Item": "BEER", "Qty": 12, "PacksUoM": "CT", "Packs": 1}]})"},
        };
        for (const auto& step : steps) {
            const ProgramRun run = Calicore("doc", step.ns, step.json);
            ASSERT_EQ(run.exitCode, 0) << step.ns << ": " << run.err;
        }
    }

    TempFolder m_Folder;
    PreparedSteps m_Prepared;
};

TEST_F(CalicoreRunScenarioTest, AVehicleTypedIntoAnOrderPlansItOnceAndOnlyOnce) {
    const ProgramRun run = Calicore("run", kWizard, kTickFirstOrder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Query("SELECT Vehicle, TotGrossWeight, DeliveryDate FROM CP_CargoPlan"),
              (Rows{{std::string("V1"), 150.0, std::string("2026-03-12 00:00:00")}}));
    EXPECT_EQ(
        Query("SELECT Position, Item, NoOfPacks, GrossWeight FROM CP_CargoPlanDetail "
              "ORDER BY Line"),
        (Rows{{1LL, std::string("BEER"), 10.0, 125.0}, {2LL, std::string("BEER"), 2.0, 25.0}}));
    const auto printed = nlohmann::json::parse(run.out);
    ASSERT_TRUE(printed.contains("grids")) << run.out;
    EXPECT_TRUE(printed["grids"].contains("WizardCargoPlanBody")) << run.out;
    EXPECT_EQ(printed["boxes"][0]["text"], "Piani di Carico registrati correttamente!!..");

    const ProgramRun again = Calicore("run", kWizard, kTickFirstOrder);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("NON esistono Ordini da Elaborare!!.."), std::string::npos)
        << again.err;
    EXPECT_EQ(Query("SELECT COUNT(*) FROM CP_CargoPlan"), (Rows{{1LL}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM CP_CargoPlanDetail"), (Rows{{2LL}}))
        << "the order of area A2 stays unplanned";
}

// A planned order changed afterwards: the plan carries the order as stored, line by line, and
// its totals are its lines'; a line the plan carries is not taken away, the refusal naming the
// plan.
struct PlannedOrderChange {
    const char* name;
    const char* edit;
    Rows lines;  // Position, Item, NoOfPacks, GrossWeight, in line order
    double total;
    const char* refused = nullptr;
};

TEST_F(CalicoreRunScenarioTest, APlannedOrderChangedCarriesItsPlanAlong) {
    const PlannedOrderChange changes[] = {
        {"packs",
         R"({"lines": [{"row": 2, "Qty": 36, "Packs": 3}]})",
         {{1LL, std::string("BEER"), 10.0, 125.0}, {2LL, std::string("BEER"), 3.0, 37.5}},
         162.5},
        {"a line removed",
         R"({"lines": [{"row": 1, "delete": true}]})",
         {{1LL, std::string("BEER"), 10.0, 125.0}, {2LL, std::string("BEER"), 2.0, 25.0}},
         150.0,
         "sale order line 1 is in use and cannot be deleted: 1 cargo plan line names it (cargo "
         "plan 26/00001)"},
        {"item changed, a line added",
         R"({"lines": [
             {"row": 1, "Item": "ALE", "Qty": 120, "PacksUoM": "CT", "Packs": 10},
             {"Item": "BEER", "Qty": 12, "PacksUoM": "CT", "Packs": 1}]})",
         {{1LL, std::string("ALE"), 10.0, 200.0},
          {2LL, std::string("BEER"), 2.0, 25.0},
          {3LL, std::string("BEER"), 1.0, 12.5}},
         237.5},
    };
    ASSERT_EQ(Calicore("doc", "ERP.Items.Documents.Items", R"({
                  "header": {"ERP_Item_Item": "ALE", "ERP_Item_BaseUoM": "BT"},
                  "grid": "ComparableUoM",
                  "lines": [{"ComparableUoM": "CT", "BaseUoMQty": 12, "GrossWeight": 20,
                             "GrossVolume": 0.03, "NetWeight": 18}]})")
                  .exitCode,
              0);
    ASSERT_EQ(Calicore("run", kWizard, kTickFirstOrder).exitCode, 0);
    const auto planned = m_Folder.Path() / "planned.db";
    CompanyRows::Copy(Db(), planned);
    for (const PlannedOrderChange& change : changes) {
        SCOPED_TRACE(change.name);
        CompanyRows::Copy(planned, Db());
        const auto file = m_Folder.Path() / "edit.json";
        std::ofstream(file) << change.edit;
        const ProgramRun run =
            ProgramRun::Of(Program(),
                           {"doc", "ERP.Sales.Documents.SaleOrder", "--db", Db(), "--date",
                            "2026-03-10", "--key", "SaleOrdId=1", "--json", file.string()},
                           m_Folder.Path());
        if (change.refused) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_NE(run.err.find(change.refused), std::string::npos) << run.err;
        } else {
            ASSERT_EQ(run.exitCode, 0) << run.err;
        }
        EXPECT_EQ(Query("SELECT Position, Item, NoOfPacks, GrossWeight FROM CP_CargoPlanDetail "
                        "ORDER BY Line"),
                  change.lines);
        EXPECT_EQ(Query("SELECT TotGrossWeight FROM CP_CargoPlan"), (Rows{{change.total}}));
    }
}

// Lines left off the plan on page 4 stay off, and the plan keeps the line it carries as that
// line: removing a line before it renumbers the order, not what the plan carries; a line added
// to an order planned in part is planned by nobody.
TEST_F(CalicoreRunScenarioTest, AnOrderPlannedInPartKeepsItsLines) {
    ASSERT_EQ(Calicore("run", kWizard, R"({
                  "pages": [{"header": {"AreaSelezione": true, "AreaInizio": "a1"}},
                            {"header": {"DataConsegna": "2026-03-12"}},
                            {"grid": "WizardCargoPlanBody", "lines": [{"row": 1, "Automezzo": "V1"}]},
                            {"grid": "ItemsListBody", "lines": [{"row": 1, "delete": true}]},
                            {}]})")
                  .exitCode,
              0);
    const std::string plan =
        "SELECT Position, SaleOrdSubId, Item, NoOfPacks, GrossWeight FROM CP_CargoPlanDetail";
    ASSERT_EQ(Query(plan), (Rows{{2LL, 2LL, std::string("BEER"), 2.0, 25.0}}));
    const auto edit = [&](const char* json) {
        const auto file = m_Folder.Path() / "edit.json";
        std::ofstream(file) << json;
        return ProgramRun::Of(Program(),
                              {"doc", "ERP.Sales.Documents.SaleOrder", "--db", Db(), "--date",
                               "2026-03-10", "--key", "SaleOrdId=1", "--json", file.string()},
                              m_Folder.Path());
    };
    ProgramRun run = edit(R"({"lines": [{"row": 1, "delete": true},
        {"Item": "BEER", "PacksUoM": "CT", "Packs": 1}]})");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Query("SELECT Line, SubId, Packs FROM ERP_SaleOrdDetails WHERE SaleOrdId = 1 ORDER "
                    "BY Line"),
              (Rows{{1LL, 2LL, 2.0}, {2LL, 3LL, 1.0}}))
        << "a new line never takes the identity of a line removed";
    EXPECT_EQ(Query(plan), (Rows{{1LL, 2LL, std::string("BEER"), 2.0, 25.0}}));
    run = edit(R"({"lines": [{"row": 1, "Qty": 36, "Packs": 3}]})");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Query(plan), (Rows{{1LL, 2LL, std::string("BEER"), 3.0, 37.5}}));
    EXPECT_EQ(Query("SELECT TotGrossWeight FROM CP_CargoPlan"), (Rows{{37.5}}));
}

// Commands that only type leave out the run command: nothing is generated, the lists stay.
TEST_F(CalicoreRunScenarioTest, TheOrderListIsPrintedAsTheRunLeavesIt) {
    const ProgramRun run = Calicore("run", kWizard, R"({
        "pages": [{}, {}, {"lines": [{"row": 1, "Automezzo": "V1"}]}],
        "commands": [{}]})");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto printed = nlohmann::json::parse(run.out);
    const auto& orders = printed["grids"]["WizardCargoPlanBody"];
    ASSERT_EQ(orders.size(), 2u) << run.out;
    EXPECT_EQ(orders[1]["Sel"], false);
    EXPECT_EQ(orders[1]["Area"], "A2");
    EXPECT_EQ(orders[0]["City"], "Milano");
    EXPECT_EQ(orders[0]["OrarioBranch"], "8-18");
    EXPECT_EQ(orders[1]["Branch"], "B1");
    EXPECT_EQ(orders[1]["Distance"], 12.5);
    EXPECT_EQ(orders[0]["Sel"], true);
    EXPECT_EQ(orders[0]["Automezzo"], "V1");
    EXPECT_EQ(orders[0]["GrossWeight"], 150.0);
    EXPECT_EQ(printed["grids"]["ItemsListBody"].size(), 2u);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM CP_CargoPlan"), (Rows{{0LL}}));
}

TEST_F(CalicoreRunScenarioTest, ABadDescriptionExitsNonZeroAndStoresNothing) {
    const struct {
        const char* name;
        const char* json;
    } bad[] = {
        {"malformed", R"({"pages": [{}, {})"},
        {"unknown field", R"({"pages": [{"header": {"Nonsense": "x"}}, {}, {}, {}, {}]})"},
        {"row the grid does not have",
         R"({"pages": [{}, {}, {"lines": [{"row": 3, "Automezzo": "V1"}]}, {}, {}]})"},
        {"vehicle that does not exist",
         R"({"pages": [{}, {}, {"lines": [{"row": 1, "Automezzo": "V9"}]}, {}, {}]})"},
    };
    for (const auto& b : bad) {
        const ProgramRun run = Calicore("run", kWizard, b.json);
        EXPECT_NE(run.exitCode, 0) << b.name;
        EXPECT_FALSE(run.err.empty()) << b.name;
    }
    EXPECT_EQ(Query("SELECT COUNT(*) FROM CP_CargoPlan"), (Rows{{0LL}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM CP_CargoPlanDetail"), (Rows{{0LL}}));
}

}  // namespace

namespace {

// Each commit of the run failing in turn, as on a full disk: the order list's, then the plans'.
// A run never stores after a failed commit of its own: no plan, exit 1, the failure named (not
// the success box); the orders stay to plan, and a run that commits plans them once.
TEST_F(CalicoreRunScenarioTest, AFailedCommitOfTheRunStoresNoPlan) {
    const struct {
        const char* fault;
        const char* reason;
    } cases[] = {
        {"commitfail:1", "Elenco degli ordini non caricato"},
        {"commitfail:2", "Piani di Carico non registrati."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        setenv("CALICORE_TEST_KILL", c.fault, 1);
        const ProgramRun run = Calicore("run", kWizard, kTickFirstOrder);
        unsetenv("CALICORE_TEST_KILL");
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("registrati correttamente"), std::string::npos) << run.err;
        EXPECT_EQ(Query("SELECT COUNT(*) FROM CP_CargoPlan"), (Rows{{0LL}}));
    }
    ASSERT_EQ(Calicore("run", kWizard, kTickFirstOrder).exitCode, 0);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM CP_CargoPlanDetail"), (Rows{{2LL}}));
}

}  // namespace

namespace {

// Another user writes the first order while a run that listed and ticked it waits before its
// commit: the run plans the order as it was listed or not at all, so it stores no plan and
// names the order; what the other user wrote stays.
TEST_F(CalicoreRunScenarioTest, AnOrderChangedAfterTheListIsNotPlannedAsItWas) {
    const struct {
        const char* name;
        const char* command;  // the other user's, before the placeholders
        const char* json;
        long long plans;  // stored after both
    } cases[] = {
        {"packs changed", "doc ERP.Sales.Documents.SaleOrder",
         R"({"lines": [{"row": 2, "Qty": 36, "Packs": 3}]})", 0},
        {"a line removed", "doc ERP.Sales.Documents.SaleOrder",
         R"({"lines": [{"row": 1, "delete": true}]})", 0},
        // Nothing of the order's header or totals changes: the lines' own reading sees it.
        {"a line's description changed", "doc ERP.Sales.Documents.SaleOrder",
         R"({"lines": [{"row": 2, "Description": "Birra rossa"}]})", 0},
        {"planned by another run", "run Calicore.RovirAdAvorov.BatchDocuments.WizardCargoPlan",
         kTickFirstOrder, 1},
    };
    const auto listed = m_Folder.Path() / "listed.db";
    CompanyRows::Copy(Db(), listed);
    const auto held = m_Folder.Path() / "held.json";
    std::ofstream(held) << kTickFirstOrder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompanyRows::Copy(listed, Db());
        const auto other = m_Folder.Path() / "other.json";
        std::ofstream(other) << c.json;
        const std::string at = " --db '" + Db() + "' --date 2026-03-10 --json ";
        const std::string key =
            std::string(c.command).rfind("doc", 0) == 0 ? " --key SaleOrdId=1" : "";
        const MeetingRuns runs = RunCalicoreMeeting(
            std::string("run ") + kWizard + at + "'" + held.string() + "'", 2,
            c.command + at + "'" + other.string() + "'" + key, m_Folder.Path() / "gate");
        ASSERT_TRUE(runs.reached) << runs.held.output;
        ASSERT_EQ(runs.other.exitCode, 0) << runs.other.output;
        EXPECT_EQ(runs.held.exitCode, 1) << runs.held.output;
        EXPECT_NE(runs.held.output.find("Ordine 1 cambiato dopo l'elenco: changed by another user"),
                  std::string::npos)
            << runs.held.output;
        EXPECT_EQ(runs.held.output.find("registrati correttamente"), std::string::npos);
        EXPECT_EQ(Query("SELECT COUNT(*) FROM CP_CargoPlan"), (Rows{{c.plans}}));
    }
}

}  // namespace
