// What the loading plans refuse, entered through the host program on a fresh company: plans for
// vehicles, drivers and order lines that are not there (or already planned), vehicles still in
// use, and values their fields do not hold; and the vehicle and its driver naming each other.
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using Rows = std::vector<std::vector<DbValue>>;

constexpr const char* kPlanNs = "Calicore.RovirAdAvorov.Documents.CargoPlan";
constexpr const char* kVehiclesNs = "Calicore.RovirAdAvorov.Documents.Vehicles";
constexpr const char* kDriversNs = "Calicore.RovirAdAvorov.Documents.Drivers";
constexpr const char* kTurnsNs = "Calicore.RovirAdAvorov.Documents.Turns";
constexpr const char* kExpirationsNs = "Calicore.RovirAdAvorov.Documents.Expirations";
constexpr const char* kCustomersNs = "ERP.CustomersSuppliers.Documents.Customers";

class FleetRefusalsScenarioTest : public CalicoreScenario {
protected:
    FleetRefusalsScenarioTest() : CalicoreScenario("fleet-refusals-") {}

    void Enter(const std::string& ns, const std::string& json) {
        const ProgramRun run = Doc(ns, json);
        ASSERT_EQ(run.exitCode, 0) << ns << ": " << run.output;
    }
    ProgramRun Change(const std::string& ns, const std::string& key, const std::string& json) {
        std::ofstream(folder / "change.json") << json;
        return Calicore("doc " + ns + " --db " + Db() + " --key " + key + " --json '" +
                        (folder / "change.json").string() + "'");
    }
    // Drivers D1 and D2, vehicle V1 (3500 kg), a customer and a sale order of two lines.
    // Entered once per build on a fresh company and copied by the cases after.
    void Fleet() {
        Prepared("FleetRefusalsScenarioTest::Fleet", [&] { EnterFleet(); });
    }
    void EnterFleet() {
        const ProgramRun rebuilt =
            Calicore("run Calicore.QVServer.BatchDocuments.RicostruzioneVuoti --db " + Db());
        ASSERT_EQ(rebuilt.exitCode, 0) << rebuilt.output;
        ASSERT_NO_FATAL_FAILURE(Enter(kDriversNs, R"({"header": {"VE_Drivers_Driver": "D1"}})"));
        ASSERT_NO_FATAL_FAILURE(Enter(kDriversNs, R"({"header": {"VE_Drivers_Driver": "D2"}})"));
        ASSERT_NO_FATAL_FAILURE(Enter(kVehiclesNs, R"({"header": {"VE_Vehicles_Vehicle": "V1",
            "VE_Vehicles_GrossWeight": 3500}})"));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.CustomersSuppliers.Documents.Customers",
                                      R"({"header": {"ERP_CustSupp_CustSupp": "C1"}})"));
        ASSERT_NO_FATAL_FAILURE(Units({"BT"}));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Items.Documents.Items",
                                      R"({"header": {"ERP_Item_Item": "BEER",
                                          "ERP_Item_BaseUoM": "BT"}})"));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Sales.Documents.SaleOrder", R"({
            "header": {"ERP_SalesOrder_CustSupp": "C1"},
            "lines": [{"Item": "BEER", "Qty": 12}, {"Item": "BEER", "Qty": 24}]})"));
    }
};

TEST_F(FleetRefusalsScenarioTest, APlanNamesOnlyAVehicleAndADriverTheCompanyHas) {
    ASSERT_NO_FATAL_FAILURE(Fleet());
    const struct {
        const char* header;
        const char* named;
    } unknown[] = {
        {R"("CP_CargoPlan_Vehicle": "V9")", "CP_CargoPlan_Vehicle"},
        {R"("CP_CargoPlan_Vehicle": "V1", "CP_CargoPlan_Driver": "D9")", "CP_CargoPlan_Driver"},
    };
    for (const auto& u : unknown) {
        const ProgramRun run = Doc(kPlanNs, std::string(R"({"header": {)") + u.header + "}}");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr(u.named));
    }
    EXPECT_EQ(Count("CP_CargoPlan"), 0);

    const ProgramRun run = Doc(kPlanNs, R"({"header": {"CP_CargoPlan_Vehicle": "V1",
        "CP_CargoPlan_Driver": "D1"}, "lines": [{"NROrdine": "1", "Position": 1}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Vehicle, Driver FROM CP_CargoPlan"), (Rows{{"V1", "D1"}}));
}

// A vehicle the plans name is kept; one no plan names goes, and frees its driver.
TEST_F(FleetRefusalsScenarioTest, AVehicleStillNamedByAPlanIsNotDeleted) {
    ASSERT_NO_FATAL_FAILURE(Fleet());
    ASSERT_NO_FATAL_FAILURE(Enter(kVehiclesNs, R"({"header": {"VE_Vehicles_Vehicle": "V2",
        "VE_Vehicles_DriverVendor": "D2"}})"));
    ASSERT_NO_FATAL_FAILURE(Enter(kPlanNs, R"({"header": {"CP_CargoPlan_Vehicle": "V1"}})"));

    ProgramRun run = Calicore("doc " + std::string(kVehiclesNs) + " --db " + Db() +
                              " --key Vehicle=V1 --delete");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("vehicle V1 is in use and cannot be deleted: 1 cargo plan names it"));
    run = Calicore("doc " + std::string(kVehiclesNs) + " --db " + Db() +
                   " --key Vehicle=V2 --delete");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Vehicle FROM VE_Vehicles"), (Rows{{"V1"}}));
    EXPECT_EQ(Query("SELECT Driver, Vehicle FROM VE_Drivers ORDER BY Driver"),
              (Rows{{"D1", ""}, {"D2", ""}}));
}

// A turn that a customer's branch or a vehicle serves, and an expiry type that a vehicle's
// expiry row names, stay with the reason and the company as it was; once nothing names them
// they go.
TEST_F(FleetRefusalsScenarioTest, ATurnOrAnExpiryTypeInUseIsNotDeleted) {
    for (const char* turn : {"NORD", "SUD"})
        ASSERT_NO_FATAL_FAILURE(Enter(
            kTurnsNs, std::string(R"({"header": {"CP_Turns_VehicleTurn": ")") + turn + R"("}})"));
    ASSERT_NO_FATAL_FAILURE(
        Enter(kExpirationsNs, R"({"header": {"VE_Expirations_Expiration": "REV"}})"));
    ASSERT_NO_FATAL_FAILURE(Enter(kCustomersNs, R"({"header": {"ERP_CustSupp_CustSupp": "C1"},
        "grid": "CustSuppBranches", "lines": [{"Branch": "B1", "VehicleTurn": "NORD"}]})"));
    ASSERT_NO_FATAL_FAILURE(Enter(kVehiclesNs, R"({"header": {"VE_Vehicles_Vehicle": "V1"},
        "grid": "VehicleTurns", "lines": [{"VehicleTurn": "SUD"}]})"));
    ProgramRun run = Change(kVehiclesNs, "Vehicle=V1", R"({"grid": "VehicleExpiration",
        "lines": [{"Tipo Scadenza": "REV", "Data Scadenza": "2026-06-30"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const struct {
        const char* ns;
        const char* key;
        const char* reason;
        const char* releasedIn;
        const char* releasedKey;
        const char* release;
        const char* table;
    } cases[] = {
        {kTurnsNs, "VehicleTurn=NORD",
         "turn NORD is in use and cannot be deleted: 1 customer branch names it", kCustomersNs,
         "CustSupp=C1",
         R"({"grid": "CustSuppBranches", "lines": [{"row": 1, "VehicleTurn": null}]})", "CP_Turns"},
        {kTurnsNs, "VehicleTurn=SUD",
         "turn SUD is in use and cannot be deleted: 1 vehicle names it", kVehiclesNs, "Vehicle=V1",
         R"({"grid": "VehicleTurns", "lines": [{"row": 1, "delete": true}]})", "CP_Turns"},
        {kExpirationsNs, "Expiration=REV",
         "expiry type REV is in use and cannot be deleted: 1 expiry row of vehicles names it",
         kVehiclesNs, "Vehicle=V1",
         R"({"grid": "VehicleExpiration", "lines": [{"row": 1, "delete": true}]})",
         "VE_Expirations"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto before = Dump();
        run = Calicore("doc " + std::string(c.ns) + " --db " + Db() + " --key " + c.key +
                       " --delete");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.reason));
        EXPECT_EQ(Dump(), before);
        run = Change(c.releasedIn, c.releasedKey, c.release);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const long long stored = Count(c.table);
        run = Calicore("doc " + std::string(c.ns) + " --db " + Db() + " --key " + c.key +
                       " --delete");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Count(c.table), stored - 1);
    }
}

// The fleet's code tables are found by their description as well as by their code.
TEST_F(FleetRefusalsScenarioTest, DriversExpiryTypesAndTurnsAreFoundByTheirDescription) {
    const struct {
        const char* ns;
        const char* table;
        const char* code;
    } documents[] = {{kDriversNs, "VE_Drivers", "Driver"},
                     {kExpirationsNs, "VE_Expirations", "Expiration"},
                     {kTurnsNs, "CP_Turns", "VehicleTurn"}};
    for (const auto& d : documents) {
        SCOPED_TRACE(d.ns);
        const std::string field = std::string(d.table) + "_";
        for (const auto& [code, description] :
             {std::pair{"A1", "Giro lungo"}, {"A2", "Giro corto"}, {"B1", "Altro"}})
            ASSERT_NO_FATAL_FAILURE(Enter(d.ns, R"({"header": {")" + field + d.code + R"(": ")" +
                                                    code + R"(", ")" + field +
                                                    R"(Description": ")" + description + R"("}})"));
        ProgramRun run =
            Calicore("find " + std::string(d.ns) + " --db " + Db() + " --key 'Description=giro'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(Squeezed(run.output),
                    HasSubstr(std::string(R"("matches":[{")") + d.code + R"(":"A1")"));
        EXPECT_THAT(run.output, HasSubstr("A2"));
        EXPECT_THAT(run.output, Not(HasSubstr("B1")));
        run =
            Calicore("show " + std::string(d.ns) + " --db " + Db() + " --key 'Description=Altro'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(Squeezed(run.output),
                    HasSubstr(std::string(R"("record":{")") + d.code + R"(":"B1")"));
    }
}

// Whichever side is set, the vehicle names its driver and the driver his vehicle, and the
// partner each had before is let go: no driver is named by two vehicles.
TEST_F(FleetRefusalsScenarioTest, AVehicleAndItsDriverNameEachOtherFromEitherSide) {
    ASSERT_NO_FATAL_FAILURE(Fleet());
    ASSERT_NO_FATAL_FAILURE(Enter(kVehiclesNs, R"({"header": {"VE_Vehicles_Vehicle": "V2"}})"));
    const auto pairs = [this] {
        return Query(
            "SELECT 'V', Vehicle, DriverVendor FROM VE_Vehicles UNION ALL "
            "SELECT 'D', Driver, Vehicle FROM VE_Drivers ORDER BY 1, 2");
    };
    ProgramRun run = Change(kVehiclesNs, "Vehicle=V1", R"({"header": {
        "VE_Vehicles_DriverVendor": "D1"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(pairs(),
              (Rows{{"D", "D1", "V1"}, {"D", "D2", ""}, {"V", "V1", "D1"}, {"V", "V2", ""}}));
    // D1 moves to V2: V1 no longer names him.
    run = Change(kVehiclesNs, "Vehicle=V2", R"({"header": {"VE_Vehicles_DriverVendor": "D1"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(pairs(),
              (Rows{{"D", "D1", "V2"}, {"D", "D2", ""}, {"V", "V1", ""}, {"V", "V2", "D1"}}));
    // D2 takes V2 from the drivers' side: D1 no longer names it.
    run = Change(kDriversNs, "Driver=D2", R"({"header": {"VE_Drivers_Vehicle": "V2"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(pairs(),
              (Rows{{"D", "D1", ""}, {"D", "D2", "V2"}, {"V", "V1", ""}, {"V", "V2", "D2"}}));
    // V2 lets D2 go.
    run = Change(kVehiclesNs, "Vehicle=V2", R"({"header": {"VE_Vehicles_DriverVendor": null}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(pairs(), (Rows{{"D", "D1", ""}, {"D", "D2", ""}, {"V", "V1", ""}, {"V", "V2", ""}}));
}

// Values the fields do not hold, and plan lines that load nothing or load twice: refused,
// the field named, and the company left as it was.
TEST_F(FleetRefusalsScenarioTest, BadValuesAreRefusedNamingTheFieldAndStoreNothing) {
    ASSERT_NO_FATAL_FAILURE(Fleet());
    ASSERT_NO_FATAL_FAILURE(Enter(kPlanNs, R"({"header": {"CP_CargoPlan_Vehicle": "V1"},
            "lines": [{"NROrdine": "1", "Position": 1}]})"));
    const auto before = Dump();
    const auto day = [](int item) { return std::to_string(7009LL * 65536 + item); };
    const struct {
        const char* ns;
        std::string json;
        const char* named;
    } cases[] = {
        {kVehiclesNs,
         R"({"header": {"VE_Vehicles_Vehicle": "V3", "VE_Vehicles_VehicleType": )" +
             std::to_string(7007LL * 65536 + 40) + "}}",
         "VE_Vehicles_VehicleType"},
        {kDriversNs,
         R"({"header": {"VE_Drivers_Driver": "D3", "VE_Drivers_LicenceType": )" +
             std::to_string(7008LL * 65536 + 7) + "}}",
         "VE_Drivers_LicenceType"},
        // A value of another enumeration (the delivery day's Sunday) is no part of the day.
        {kPlanNs, R"({"header": {"CP_CargoPlan_PartOfDay": )" + day(1) + "}}",
         "CP_CargoPlan_PartOfDay"},
        {"ERP.CustomersSuppliers.Documents.Customers",
         R"({"header": {"ERP_CustSupp_CustSupp": "C2"},
             "lines": [{"Branch": "B1", "DayName": )" +
             day(8) + "}]}",
         "DayName"},
        {kVehiclesNs, R"({"header": {"VE_Vehicles_Vehicle": "V3", "VE_Vehicles_GrossWeight": -1}})",
         "GrossWeight"},
        {kVehiclesNs, R"({"header": {"VE_Vehicles_Vehicle": "V3", "VE_Vehicles_GrossVolume": -2}})",
         "GrossVolume"},
        // The order's ship-to branch is one of its customer's, its area one the company keeps.
        {"ERP.Sales.Documents.SaleOrder",
         R"({"header": {"ERP_SalesOrder_CustSupp": "C1", "ERP_SalesOrder_ShipToBranch": "B9"}})",
         "ERP_SalesOrder_ShipToBranch"},
        {"ERP.Sales.Documents.SaleOrder",
         R"({"header": {"ERP_SalesOrder_CustSupp": "C1", "ERP_SalesOrder_Area": "ZZ"}})",
         "ERP_SalesOrder_Area"},
        // A position typed before its order: "Caricare un ordine", and the line has no order.
        {kPlanNs, R"({"lines": [{"Position": 2}]})", "SaleOrdNo"},
        // The same order line twice: "Riga già caricata" clears the second one's position.
        {kPlanNs,
         R"({"lines": [{"NROrdine": "1", "Position": 2}, {"NROrdine": "1", "Position": 2}]})",
         "Position"},
        // An order line another plan carries.
        {kPlanNs, R"({"lines": [{"NROrdine": "1", "Position": 1}]})",
         "dell'ordine 1 già caricata nel piano di carico"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Doc(c.ns, c.json);
        EXPECT_EQ(run.exitCode, 1) << c.json << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.named)) << c.json;
    }
    EXPECT_EQ(Dump(), before);
    // Through its own document's change the plan keeps its line.
    const ProgramRun run = Change(kPlanNs, "CargoPlan_Id=1", R"({"lines": [{"NROrdine": "1",
        "Position": 2}]})");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Line, Position FROM CP_CargoPlanDetail ORDER BY Line"),
              (Rows{{1LL, 1LL}, {2LL, 2LL}}));
}

}  // namespace
