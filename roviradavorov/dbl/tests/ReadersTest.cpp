// Readers and updaters: found, not found, and no query at all for an empty key.
#include <gtest/gtest.h>

#include "HaulTablesFixture.h"
#include "roviradavorov/dbl/TRCargoPlanDetail.h"
#include "roviradavorov/dbl/TRVehicleTurns.h"
#include "roviradavorov/dbl/TUDrivers.h"
#include "roviradavorov/dbl/TUVehicles.h"
#include "tboledb/SqlException.h"

namespace {

using namespace haultables;

class HaulReadersTest : public haultest::HaulTablesFixture {
protected:
    // Stores just enough for each reader to have a hit and a miss: one vehicle, one driver, two
    // turn lines for that vehicle and three plan lines.
    void SetUp() override {
        CreateAllTables();
        TVehicles vehicle;
        vehicle.Vehicle = "V1";
        vehicle.Description = "Iveco";
        InsertRecord(vehicle);
        TDrivers driver;
        driver.Driver = "D1";
        driver.Description = "Rossi";
        InsertRecord(driver);
        for (const auto& [line, turn] : {std::pair{1, "NORTH"}, std::pair{2, "SOUTH"}}) {
            TVehicleTurns served;
            served.Line = line;
            served.Vehicle = "v1";  // as typed: the lines do not upper-case the vehicle
            served.VehicleTurn = turn;
            InsertRecord(served);
        }
        // Order 500 is on two plans, order 600 on none.
        for (const auto& [plan, line, order] :
             {std::tuple{1, 1, 700}, std::tuple{1, 2, 500}, std::tuple{2, 1, 500}}) {
            TCargoPlanDetail detail;
            detail.CargoPlan_Id = plan;
            detail.Line = line;
            detail.SaleOrd_Id = order;
            InsertRecord(detail);
        }
    }
};

TEST_F(HaulReadersTest, TheVehicleAndDriverUpdatersFindByCodeInAnyCase) {
    struct Case {
        const char* vehicle;
        const char* driver;
        TableReader::FindResult result;
    };
    // An empty code has a result of its own, EMPTY_QUERY, so callers can tell a missing key from a
    // key without a row.
    const Case cases[] = {
        {"V1", "D1", TableReader::FOUND},
        {"v1", "d1", TableReader::FOUND},
        {"V2", "D2", TableReader::NOT_FOUND},
        {"", "", TableReader::EMPTY_QUERY},
    };
    for (const Case& c : cases) {
        const bool found = c.result == TableReader::FOUND;
        // New updaters per case keep a record found earlier from showing up in the next one.
        // Without a hit the description must read as empty.
        TUVehicles vehicles;
        EXPECT_EQ(vehicles.FindRecord(DataStr(c.vehicle), false), c.result) << c.vehicle;
        EXPECT_EQ(vehicles.GetRecord()->Description.GetString(), found ? "Iveco" : "");
        TUDrivers drivers;
        EXPECT_EQ(drivers.FindRecord(DataStr(c.driver), false), c.result) << c.driver;
        EXPECT_EQ(drivers.GetRecord()->Description.GetString(), found ? "Rossi" : "");
    }
}

// With the tables gone, any query would fail: an empty key runs none.
TEST_F(HaulReadersTest, AnEmptyKeyRunsNoQuery) {
    // Dropping the tables makes a query visible, because it can then end only in an error.
    for (const char* table : {"VE_Vehicles", "VE_Drivers", "CP_VehicleTurns", "CP_CargoPlanDetail"})
        db().Execute(std::string("DROP TABLE ") + table);
    TUVehicles vehicles;
    EXPECT_EQ(vehicles.FindRecord(DataStr(), true), TableReader::EMPTY_QUERY);
    // The counterpart of the line above: a filled key does reach the dropped table and throws,
    // which proves that the empty key stopped before the query.
    EXPECT_THROW(vehicles.FindRecord(DataStr("V1"), false), SqlException);
    TUDrivers drivers;
    EXPECT_EQ(drivers.FindRecord(DataStr(), false), TableReader::EMPTY_QUERY);
    TRVehicleTurns turns;
    // The key has two parts, and one empty part is enough to skip the query, whichever it is.
    EXPECT_EQ(turns.FindRecord(DataStr("V1"), DataStr()), TableReader::EMPTY_QUERY);
    EXPECT_EQ(turns.FindRecord(DataStr(), DataStr("NORTH")), TableReader::EMPTY_QUERY);
    EXPECT_THROW(turns.FindRecord(DataStr("V1"), DataStr("NORTH")), SqlException);
    TRCargoPlanDetail plans;
    // A default DataLng counts as an empty key, as an empty text does for the other readers.
    EXPECT_EQ(plans.FindRecord(DataLng()), TableReader::EMPTY_QUERY);
    EXPECT_THROW(plans.FindRecord(DataLng(500)), SqlException);
}

TEST_F(HaulReadersTest, AnUpdaterWritesTheRowItFoundOrInsertsANewOne) {
    TUVehicles vehicles;
    ASSERT_EQ(vehicles.FindRecord(DataStr("v1"), true), TableReader::FOUND);
    // Changing the found record and calling UpdateRecord writes the same row. The query below
    // expects a single row, so an insert in its place would fail the test.
    vehicles.GetRecord()->Storage = "VAN1";
    EXPECT_TRUE(vehicles.UpdateRecord());
    vehicles.Free();
    EXPECT_EQ(Texts("SELECT Vehicle || ' ' || Storage FROM VE_Vehicles"),
              std::vector<std::string>{"V1 VAN1"});

    TUDrivers drivers;
    ASSERT_EQ(drivers.FindRecord(DataStr("d2"), true), TableReader::NOT_FOUND);
    // After a miss the caller must fill in the key itself before UpdateRecord, which then inserts
    // the row. The code is stored as D2.
    drivers.GetRecord()->Driver = "d2";
    EXPECT_TRUE(drivers.UpdateRecord());
    drivers.Free();
    // Nothing here sets LicenceType, so both rows show the value a new driver record starts with.
    // Joining with || turns it into text, hence to_string on the expected side.
    EXPECT_EQ(Texts("SELECT Driver || ' ' || LicenceType FROM VE_Drivers ORDER BY Driver"),
              (std::vector<std::string>{"D1 " + std::to_string(DataEnum::MakeValue(7008, 2)),
                                        "D2 " + std::to_string(DataEnum::MakeValue(7008, 2))}));
}

TEST_F(HaulReadersTest, AVehicleServesATurnWhenItHasALineForIt) {
    struct Case {
        const char* vehicle;
        const char* turn;
        TableReader::FindResult result;
    };
    const Case cases[] = {
        {"V1", "north", TableReader::FOUND},     {"v1", "SOUTH", TableReader::FOUND},
        {"V1", "EAST", TableReader::NOT_FOUND},  {"V2", "NORTH", TableReader::NOT_FOUND},
        {"", "NORTH", TableReader::EMPTY_QUERY}, {"V1", "", TableReader::EMPTY_QUERY},
    };
    // One reader goes through all the cases, so the miss on EAST right after the hit on SOUTH also
    // shows that the earlier row is cleared.
    TRVehicleTurns reader;
    for (const Case& c : cases) {
        EXPECT_EQ(reader.FindRecord(DataStr(c.vehicle), DataStr(c.turn)), c.result)
            << c.vehicle << " " << c.turn;
        // The stored turn is NORTH where the first case asks for north, so this equality has to
        // ignore case.
        if (c.result == TableReader::FOUND)
            EXPECT_TRUE(reader.GetRecord()->VehicleTurn == DataStr(c.turn));
        else
            EXPECT_TRUE(reader.GetRecord()->VehicleTurn.IsEmpty());
    }
}

TEST_F(HaulReadersTest, AnOrderIsPlannedWhenSomePlanCarriesIt) {
    TRCargoPlanDetail reader;
    ASSERT_EQ(reader.FindRecord(DataLng(500)), TableReader::FOUND);
    EXPECT_EQ(int(reader.GetRecord()->CargoPlan_Id), 1);  // the first line stored
    EXPECT_EQ(int(reader.GetRecord()->Line), 2);
    // The reader still held the row of order 500, so an empty SaleOrd_Id afterwards shows that a
    // miss clears the record.
    EXPECT_EQ(reader.FindRecord(DataLng(600)), TableReader::NOT_FOUND);
    EXPECT_TRUE(reader.GetRecord()->SaleOrd_Id.IsEmpty());
    EXPECT_EQ(reader.FindRecord(DataLng(700)), TableReader::FOUND);
}

}  // namespace
