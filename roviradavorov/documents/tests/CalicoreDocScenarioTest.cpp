// The loading-plan documents entered through the host program, as a user enters them, on a
// company of their own: the fleet, a sale order weighed when saved, and cargo plans loading it.
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempFolder.h"
#include "tbgeneric/DataDate.h"
#include "tboledb/SqlConnection.h"

namespace {

using Rows = std::vector<std::vector<DbValue>>;

// Runs the calicore executable on a company.db in a temporary folder and then reads the tables
// through a separate connection, so the checks see what was really stored and not what a document
// holds in memory.
class CalicoreDocScenarioTest : public ::testing::Test {
protected:
    // Only init and demo create a company.
    // A new company with the units its items are counted in.
    void SetUp() override {
        // The order matters: init creates the company, and the units must be there before
        // EnterOrder's item counts in BT and CT. A fatal failure here keeps the test body from
        // running.
        ASSERT_EQ(ProgramRun::Of(Program(), {"init", "--db", Db()}, m_Folder.Path()).exitCode, 0);
        for (const char* unit : {"BT", "CT"})
            ASSERT_EQ(Doc("ERP.Items.Documents.UnitsOfMeasure",
                          std::string(R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": ")") +
                              unit + R"("}})")
                          .exitCode,
                      0);
    }
    static std::filesystem::path Program() {
        // The executable is looked for in the bin folder beside the library folder; without the
        // variable the path is ./../bin/calicore, which depends on the directory the test is
        // started in.
        const char* lib = std::getenv("CALICORE_LIB_DIR");
        return std::filesystem::path(lib ? lib : ".") / ".." / "bin" / "calicore";
    }
    // `calicore doc` of `ns` with the JSON text, its output kept in `folder`.
    ProgramRun Doc(const std::string& ns, const std::string& json,
                   const std::filesystem::path& folder) const {
        // Callers may name a folder that does not exist yet, as the two-process test does; an
        // existing one is left as it is.
        std::filesystem::create_directories(folder);
        const auto file = folder / "doc.json";
        // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
        // the file closed before the program reads it.
        std::ofstream(file) << json;
        return ProgramRun::Of(Program(), {"doc", ns, "--db", Db(), "--json", file.string()},
                              folder);
    }
    // Calls through this overload share one doc.json and overwrite it in turn, so they must not
    // run at the same time.
    ProgramRun Doc(const std::string& ns, const std::string& json) const {
        return Doc(ns, json, m_Folder.Path());
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }
    Rows Query(const std::string& sql) const {
        // The connection lives for this one query, so the test keeps none open while the program
        // runs.
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    // The plan numbers of the current year begin with its two digits.
    static std::string Year() {
        // Adding 100 keeps the leading zero: 2026 gives 126 and then "26/", 2005 gives 105 and
        // then "05/".
        return std::to_string(DataDate::Today().Year() % 100 + 100).substr(1) + "/";
    }
    // The module parameters (weights of plan lines by the packs' unit), a customer, an item sold
    // in cases and an order of ten cases.
    void EnterOrder() {
        ASSERT_EQ(Doc("Calicore.QVServer.Documents.CalicoreDefault",
                      R"({"header": {"QV_SaleDefault_PacksUoMMoviment": true}})")
                      .exitCode,
                  0);
        ASSERT_EQ(Doc("ERP.CustomersSuppliers.Documents.Customers",
                      R"({"header": {"ERP_CustSupp_CustSupp": "C1",
                                     "ERP_CustSupp_CompanyName": "Bar Centrale"}})")
                      .exitCode,
                  0);
        // One case (CT) holds 12 bottles (BT) and weighs 12.5 gross and 11 net, with a volume of
        // 0.02. The weights expected of orders and plans are multiples of these figures.
        const ProgramRun item = Doc("ERP.Items.Documents.Items", R"({
            "header": {"ERP_Item_Item": "BEER", "ERP_Item_Description": "Birra",
                       "ERP_Item_BaseUoM": "BT", "ERP_ItemsGoodsData_Location": "A-12"},
            "grid": "ComparableUoM",
            "lines": [{"ComparableUoM": "CT", "BaseUoMQty": 12, "GrossWeight": 12.5,
                       "GrossVolume": 0.02, "NetWeight": 11}]})");
        ASSERT_EQ(item.exitCode, 0) << item.err;
        // Ten cases of 12 make the quantity of 120. The line states no weights, so those found on
        // it later must have been worked out by the save.
        const ProgramRun order = Doc("ERP.Sales.Documents.SaleOrder", R"({
            "header": {"ERP_SalesOrder_CustSupp": "C1"},
            "lines": [{"Item": "BEER", "Qty": 120, "PacksUoM": "CT", "Packs": 10}]})");
        ASSERT_EQ(order.exitCode, 0) << order.err;
    }

    TempFolder m_Folder;
};

TEST_F(CalicoreDocScenarioTest, TheFleetIsEnteredAndLinkedThroughItsDocuments) {
    // The order of the steps is part of the test: turn, expiry type, first driver and storage come
    // before the vehicle or branch that names them. The second driver comes after V1 because he
    // takes it over from D1. "nord" and "rev" are entered in lower case on purpose, to be found
    // stored in capitals.
    const struct {
        const char* ns;
        const char* json;
    } steps[] = {
        {"Calicore.RovirAdAvorov.Documents.Turns",
         R"({"header": {"CP_Turns_VehicleTurn": "nord", "CP_Turns_Description": "Giro nord"}})"},
        {"Calicore.RovirAdAvorov.Documents.Expirations",
         R"({"header": {"VE_Expirations_Expiration": "REV", "VE_Expirations_PreWarning": 30}})"},
        {"Calicore.RovirAdAvorov.Documents.Drivers",
         R"({"header": {"VE_Drivers_Driver": "D1", "VE_Drivers_Description": "Mario"}})"},
        {"ERP.Inventory.Documents.Storages", R"({"header": {"ERP_Storages_Storage": "S1"}})"},
        {"Calicore.RovirAdAvorov.Documents.Vehicles",
         R"({"header": {"VE_Vehicles_Vehicle": "V1", "VE_Vehicles_GrossWeight": 3500,
                        "VE_Vehicles_Storage": "S1", "VE_Vehicles_DriverVendor": "D1",
                        "VE_Vehicles_Image": "trucks/v1.png"},
             "lines": [{"Tipo Scadenza": "rev", "Data Scadenza": "2026-06-30"}]})"},
        {"Calicore.RovirAdAvorov.Documents.Drivers",
         R"({"header": {"VE_Drivers_Driver": "D2", "VE_Drivers_Vehicle": "V1"}})"},
        {"ERP.CustomersSuppliers.Documents.Customers",
         R"({"header": {"ERP_CustSupp_CustSupp": "C1", "ERP_CustSupp_CompanyName": "Bar"},
             "lines": [{"Branch": "B1", "VehicleTurn": "nord", "Distance": 12.5}]})"},
    };
    // Later steps build on earlier ones, so the first failure ends the test and names its
    // document.
    for (const auto& step : steps) {
        const ProgramRun run = Doc(step.ns, step.json);
        ASSERT_EQ(run.exitCode, 0) << step.ns << ": " << run.err;
    }
    EXPECT_EQ(Query("SELECT VehicleTurn, Description FROM CP_Turns"),
              (Rows{{std::string("NORD"), std::string("Giro nord")}}));
    EXPECT_EQ(Query("SELECT Expiration, PreWarning FROM VE_Expirations"),
              (Rows{{std::string("REV"), 30LL}}));
    // The vehicle was saved with D1; D2 here shows that saving the second driver rewrote the
    // vehicle's row.
    EXPECT_EQ(Query("SELECT Vehicle, GrossWeight, Storage, DriverVendor, Image FROM VE_Vehicles"),
              (Rows{{std::string("V1"), 3500.0, std::string("S1"), std::string("D2"),
                     std::string("trucks/v1.png")}}));
    // The description gives no line number; the 1 was assigned by the document.
    EXPECT_EQ(Query("SELECT Vehicle, Line, ExpirationType FROM VE_VehicleExpirations"),
              (Rows{{std::string("V1"), 1LL, std::string("REV")}}));
    EXPECT_EQ(Query("SELECT Storage, Vehicle FROM ERP_Storages"),
              (Rows{{std::string("S1"), std::string("V1")}}));
    EXPECT_EQ(Query("SELECT Branch, VehicleTurn, Distance FROM ERP_CustSuppBranches"),
              (Rows{{std::string("B1"), std::string("NORD"), 12.5}}));
    // D1 was given V1 when the vehicle was saved and lost it when D2 took it. A released driver
    // holds an empty string, not a null.
    EXPECT_EQ(Query("SELECT Driver, Vehicle FROM VE_Drivers ORDER BY 1"),
              (Rows{{std::string("D1"), std::string("")}, {std::string("D2"), std::string("V1")}}));
}

// The plan keeps the hour it was saved at, as a time of day: stored on the day times are kept
// on, shown as its hours.
TEST_F(CalicoreDocScenarioTest, ACargoPlanKeepsTheTimeOfDayItWasSavedAt) {
    const auto seconds = [](const DataDate& time) {
        return time.Hour() * 3600 + time.Minute() * 60 + time.Second();
    };
    // The clock is read before and after the run, so the saved time must lie between the two
    // readings, to the second.
    const int before = seconds(DataDate::Now());
    const ProgramRun run = Doc("Calicore.RovirAdAvorov.Documents.CargoPlan",
                               R"({"header": {"CP_CargoPlan_DeliveryDate": "2026-12-20"}})");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const int after = seconds(DataDate::Now());
    const Rows stored = Query("SELECT CargoTime FROM CP_CargoPlan");
    ASSERT_EQ(stored.size(), 1u);
    const std::string text = std::get<std::string>(stored[0][0]);
    // The prefix is eleven characters long with its blank, so substr(11) below is the bare time,
    // such as "14:05:09".
    ASSERT_EQ(text.substr(0, 11), "1899-12-30 ") << text;
    DataDate time;
    time.SetAsTime();
    time.SetDbValue(text);
    // A run across midnight cannot be told from a wrong hour; the time is then only checked as
    // a time.
    if (before <= after) {
        EXPECT_GE(seconds(time), before) << text;
        EXPECT_LE(seconds(time), after) << text;
    }
    EXPECT_NE(run.out.find("\"CP_CargoPlan_CargoTime\": \"" + text.substr(11) + "\""),
              std::string::npos)
        << run.out;
    // The opening quote belongs to the search: it keeps this from matching the tail of
    // "CP_CargoPlan_CargoTime", which the check above already covers.
    EXPECT_NE(run.out.find("\"CargoTime\": \"" + text.substr(11) + "\""), std::string::npos)
        << run.out;
}

TEST_F(CalicoreDocScenarioTest, ACargoPlanLoadsAWeighedOrderLineAndPlansAreNumberedInTurn) {
    EnterOrder();
    // Ten cases at 11, 12.5 and 0.02 give 110 net, 125 gross and a volume of 0.2.
    EXPECT_EQ(Query("SELECT NetWeight, GrossWeight, GrossVolume FROM ERP_SaleOrdDetails"),
              (Rows{{110.0, 125.0, 0.2}}));
    const std::string plan = R"({
        "header": {"CP_CargoPlan_DeliveryDate": "2026-12-20"},
        "lines": [{"NROrdine": "1", "Position": 1}]})";
    ProgramRun run = Doc("Calicore.RovirAdAvorov.Documents.CargoPlan", plan);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The order line is on a plan already: a second plan cannot carry it too.
    run = Doc("Calicore.RovirAdAvorov.Documents.CargoPlan", plan);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // This plan has no lines. It must get id 2 and number 00002, which shows that the refused plan
    // used up neither, and its total weight stays 0.
    run = Doc("Calicore.RovirAdAvorov.Documents.CargoPlan",
              R"({"header": {"CP_CargoPlan_DeliveryDate": "2026-12-21"}})");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Query("SELECT CargoPlan_Id, CargoPlanNo, TotGrossWeight FROM CP_CargoPlan "
                    "ORDER BY CargoPlan_Id"),
              (Rows{{1LL, Year() + "00001", 125.0}, {2LL, Year() + "00002", 0.0}}));
    // The plan line was described by order number and position alone; item, quantity, packs and
    // weights come from the order line, and A-12 from the item's location.
    EXPECT_EQ(Query("SELECT CargoPlan_Id, Line, Item, Qty, PacksUoM, NoOfPacks, GrossWeight, "
                    "GrossVolume, Location FROM CP_CargoPlanDetail WHERE CargoPlan_Id = 1"),
              (Rows{{1LL, 1LL, std::string("BEER"), 120.0, std::string("CT"), 10.0, 125.0, 0.2,
                     std::string("A-12")}}));
}

// Find mode looks a plan up by any of its four columns, as the user does in its window.
TEST_F(CalicoreDocScenarioTest, ACargoPlanIsFoundByItsNumberDateVehicleAndDriver) {
    for (const char* driver : {"D1", "D2"}) {
        const ProgramRun run =
            Doc("Calicore.RovirAdAvorov.Documents.Drivers",
                std::string(R"({"header": {"VE_Drivers_Driver": ")") + driver + R"("}})");
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    for (const char* vehicle : {"V1", "V2"}) {
        const ProgramRun run =
            Doc("Calicore.RovirAdAvorov.Documents.Vehicles",
                std::string(R"({"header": {"VE_Vehicles_Vehicle": ")") + vehicle + R"("}})");
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    // --date sets the day the plan is made on, which decides both its date and the year of its
    // number. The assertion inside leaves just the lambda, so the test goes on after a failed
    // plan.
    const auto plan = [&](const char* date, const char* vehicle, const char* driver) {
        const std::string json = std::string(R"({"header": {"CP_CargoPlan_Vehicle": ")") + vehicle +
                                 R"(", "CP_CargoPlan_Driver": ")" + driver + R"("}})";
        const auto file = m_Folder.Path() / "plan.json";
        std::ofstream(file) << json;
        const ProgramRun run =
            ProgramRun::Of(Program(),
                           {"doc", "Calicore.RovirAdAvorov.Documents.CargoPlan", "--db", Db(),
                            "--json", file.string(), "--date", date},
                           m_Folder.Path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
    };
    // The three plans overlap so that the keys pick different sets: 1 and 3 share V1, 1 and 2
    // share D1, 2 and 3 share the date.
    plan("2026-03-01", "V1", "D1");
    plan("2026-03-02", "V2", "D1");
    plan("2026-03-02", "V1", "D2");
    const auto found = [&](const std::string& key) {
        const ProgramRun run = ProgramRun::Of(
            Program(),
            {"find", "Calicore.RovirAdAvorov.Documents.CargoPlan", "--db", Db(), "--key", key},
            m_Folder.Path());
        std::set<long long> ids;
        // A failed search returns its exit code with an empty set before the output is parsed,
        // since there may be no JSON to read.
        if (run.exitCode != 0) return std::make_pair(run.exitCode, ids);
        const nlohmann::json printed = nlohmann::json::parse(run.out);
        for (const auto& match : printed["matches"])
            ids.insert(match["CargoPlan_Id"].get<long long>());
        return std::make_pair(run.exitCode, ids);
    };
    // "Vehicle=v1" must find what V1 finds, whatever the case typed. Two conditions joined by &
    // must both hold: V1 gives {1, 3} and D2 gives {3}, which leaves {3}.
    const struct {
        const char* key;
        std::set<long long> ids;
    } cases[] = {
        {"CargoPlanNo=26/00002", {2}}, {"CargoPlanDate=2026-03-02", {2, 3}},
        {"Vehicle=V2", {2}},           {"Vehicle=v1", {1, 3}},
        {"Driver=D1", {1, 2}},         {"Vehicle=V1&Driver=D2", {3}},
    };
    for (const auto& c : cases) EXPECT_EQ(found(c.key), std::make_pair(0, c.ids)) << c.key;
    // Exit code 1 means that nothing matched, as opposed to 2 below for a key that cannot be
    // searched.
    EXPECT_EQ(found("Vehicle=V9").first, 1);
    // Columns the find mode does not search stay bad use.
    EXPECT_EQ(found("TotGrossWeight=0").first, 2);
}

TEST_F(CalicoreDocScenarioTest, ABadDescriptionStoresNothing) {
    // Order 1 has to exist, so that the row with the unknown column is refused for that column and
    // not for a missing order.
    EnterOrder();
    const struct {
        const char* name;
        const char* json;
    } bad[] = {
        {"malformed", R"({"header": {"CP_CargoPlan_DeliveryDate": "2026-12-20")"},
        {"unknown field", R"({"header": {"CP_CargoPlan_Nope": "x"}})"},
        {"unknown column", R"({"lines": [{"NROrdine": "1", "Nope": 1}]})"},
        {"order not to fulfil", R"({"lines": [{"NROrdine": "77"}]})"},
    };
    for (const auto& b : bad) {
        const ProgramRun run = Doc("Calicore.RovirAdAvorov.Documents.CargoPlan", b.json);
        EXPECT_NE(run.exitCode, 0) << b.name;
        EXPECT_FALSE(run.err.empty()) << b.name;
    }
    // Both tables are counted, so a header left behind without lines, or lines without a header,
    // would show.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM CP_CargoPlan"), (Rows{{0LL}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM CP_CargoPlanDetail"), (Rows{{0LL}}));
}

TEST_F(CalicoreDocScenarioTest, PlansSavedByTwoProcessesAtOnceNeverShareANumberOrAnId) {
    // SetUp has already created this company; init must succeed on an existing one too.
    ASSERT_EQ(ProgramRun::Of(Program(), {"init", "--db", Db()}, m_Folder.Path()).exitCode, 0);
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::future<ProgramRun>> runs;
        for (int process = 0; process < 2; ++process) {
            // A folder for each process, "run00", "run01", "run10" and so on, keeps the two from
            // overwriting each other's doc.json.
            const auto folder =
                m_Folder.Path() / ("run" + std::to_string(round) + std::to_string(process));
            // launch::async starts the run on a thread of its own at once; the default policy
            // could put it off until get() and run the two one after the other. The folder is
            // captured by copy because it ends with the loop body.
            runs.push_back(std::async(std::launch::async, [this, folder] {
                return Doc("Calicore.RovirAdAvorov.Documents.CargoPlan", "{}", folder);
            }));
        }
        // Both runs of a round end before the next round starts. Should the assertion leave early,
        // the remaining futures still wait for their threads when destroyed, so no thread outlives
        // the fixture.
        for (auto& run : runs) {
            const ProgramRun done = run.get();
            ASSERT_EQ(done.exitCode, 0) << done.err;
        }
    }
    // Sets drop duplicates, so six entries from the six saves (two processes, three rounds) prove
    // that the values differ.
    std::set<long long> ids;
    std::set<std::string> numbers;
    for (const auto& row : Query("SELECT CargoPlan_Id, CargoPlanNo FROM CP_CargoPlan")) {
        ids.insert(std::get<long long>(row[0]));
        numbers.insert(std::get<std::string>(row[1]));
    }
    EXPECT_EQ(ids.size(), 2u * kRounds);
    EXPECT_EQ(numbers.size(), 2u * kRounds);
    // Six different numbers with 00006 as the highest leave no gap. Comparing them as text works
    // because the counter is padded to five digits.
    EXPECT_EQ(*numbers.rbegin(), Year() + "00006");
}

}  // namespace
