// The records: their columns, starting values, case rules and copies; the wizard's row
// records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "HaulTablesFixture.h"
#include "roviradavorov/dbl/TCargoPlan.h"
#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "roviradavorov/dbl/TDrivers.h"
#include "roviradavorov/dbl/TExpirations.h"
#include "roviradavorov/dbl/TSalesOrderList.h"
#include "roviradavorov/dbl/TTurns.h"
#include "roviradavorov/dbl/TVehicleExpirations.h"
#include "roviradavorov/dbl/TVehicleTurns.h"
#include "roviradavorov/dbl/TVehicles.h"
#include "roviradavorov/dbl/TVehiclesList.h"
#include "tbgeneric/ApplicationContext.h"
#include "tboledb/SqlException.h"
#include "testing/TestRecords.h"

namespace {

using namespace haultables;
using haultest::Layout;

// A trailing ~ marks a local column, which is bound to the record but not stored in the table, as
// Description shows in the round-trip test below. A trailing * marks the codes that the
// stored-codes test below finds in upper case. TSalesOrderList reuses this text as its prefix, so
// a column added to the plan changes both cases.
constexpr const char* kPlan =
    "CargoPlan_Id CargoPlanNo CargoPlanDate Vehicle Driver TotGrossWeight TotGrossVolume "
    "CargoTime Description~ DeliveryDate PartOfDay";
// No name here is marked, so all 19 columns are stored and keep their case. TVehiclesList starts
// with the same text.
constexpr const char* kPlanLine =
    "CargoPlan_Id Line SaleOrd_Id SaleOrdNo Position Item Description Qty GrossWeight "
    "GrossVolume UoM PacksUoM NoOfPacks Location RowNo Bench PlanNo Distance SaleOrdSubId";

// The layout is compared as one string, so a missing column, a swapped pair or a lost marker each
// makes the case fail.
TEST(HaulRecordsTest, EachRecordBindsItsColumnsInTableOrder) {
    struct Case {
        // The class is held as a run-time class, which lets one loop create and check records of
        // unrelated types.
        const CRuntimeClass* cls;
        const char* table;
        std::string columns;
    };
    const Case cases[] = {
        {RUNTIME_CLASS(TVehicles), "VE_Vehicles",
         "Vehicle* Description GrossWeight GrossVolume VehiclePlate Engine Trailer VehicleType "
         "Image DriverVendor IsDisabled Storage DescriDriver~"},
        {RUNTIME_CLASS(TDrivers), "VE_Drivers",
         "Driver* Description Address Telephone Mobile LicenceType Vehicle"},
        {RUNTIME_CLASS(TExpirations), "VE_Expirations", "Expiration* Description PreWarning"},
        {RUNTIME_CLASS(TVehicleExpirations), "VE_VehicleExpirations",
         "Vehicle* Line ExpirationType* ExpirationDate Supplier Kilometers DecriExpiration~ "
         "DecriSupplier~"},
        {RUNTIME_CLASS(TTurns), "CP_Turns", "VehicleTurn* Description Notes"},
        {RUNTIME_CLASS(TVehicleTurns), "CP_VehicleTurns",
         "Line Vehicle VehicleTurn* Description Notes"},
        {RUNTIME_CLASS(TCargoPlan), "CP_CargoPlan", kPlan},
        {RUNTIME_CLASS(TCargoPlanDetail), "CP_CargoPlanDetail", kPlanLine},
        {RUNTIME_CLASS(TSalesOrderList), "CP_CargoPlan",
         std::string(kPlan) +
             " Line~ Sel~ Coloured~ Closed~ SaleOrd_Id~ SaleOrdNo~ SaleOrdDate~ Customer~ "
             "CompName~ Branch~ DescriBranch~ City~ Area~ TimeTableBranch~ VehicleTurn~ "
             "GrossWeight~ GrossVolume~ Distance~"},
        {RUNTIME_CLASS(TVehiclesList), "CP_CargoPlanDetail",
         std::string(kPlanLine) +
             " Vehicle~ VehicleGrossWeight~ VehicleGrossVolume~ CargoGrossWeight~ "
             "CargoGrossVolume~"},
    };
    // Cleared first, so that the check after the loop sees just the reports raised while these
    // records were built.
    AfxGetApplicationContext()->ClearAssertionReports();
    for (const Case& c : cases) {
        // Puts the class name into the failure message, since the cases share the same assertions.
        SCOPED_TRACE(c.cls->m_lpszClassName);
        const auto record = CreateRecord(c.cls);
        // A fatal check, because the next lines dereference the record.
        ASSERT_TRUE(record);
        EXPECT_EQ(record->GetTableName(), c.table);
        EXPECT_EQ(Layout(*record), c.columns);
    }
    // Every local column has the length its type calls for.
    EXPECT_TRUE(AfxGetApplicationContext()->GetAssertionReports().empty());
}

// The lengths of five records run together in one string, so the expected text follows the order
// of the list and, within a record, the order of its columns. Description=64 appears twice: first
// from the sales order row, which inherits it from the plan, and last from the plan itself.
TEST(HaulRecordsTest, LocalTextColumnsCarryTheirDisplayLengths) {
    const TSalesOrderList row;
    const TVehiclesList vehicles;
    const TVehicles vehicle;
    const TVehicleExpirations expiry;
    const TCargoPlan plan;
    std::string lengths;
    for (const SqlRecord* record :
         std::initializer_list<const SqlRecord*>{&row, &vehicles, &vehicle, &expiry, &plan})
        for (const auto& c : record->GetColumns())
            if (c.local && c.length) lengths += c.name + "=" + std::to_string(c.length) + " ";
    EXPECT_EQ(lengths,
              "Description=64 SaleOrdNo=10 Customer=12 CompName=32 Branch=8 DescriBranch=32 "
              "City=32 Area=8 TimeTableBranch=16 VehicleTurn=21 Vehicle=21 DescriDriver=32 "
              "DecriExpiration=64 DecriSupplier=32 Description=64 ");
}

// The second argument of MakeValue is the item, so drivers start on item 2 of enumeration 7008,
// while vehicle type and part of day start on item 0 of theirs.
TEST(HaulRecordsTest, NewRecordsStartWithTheirEnumerationsDefaultItems) {
    const TDrivers driver;
    EXPECT_EQ(driver.LicenceType.GetValue(), DataEnum::MakeValue(7008, 2));
    const TVehicles vehicle;
    EXPECT_EQ(vehicle.VehicleType.GetValue(), DataEnum::MakeValue(7007, 0));
    EXPECT_FALSE(vehicle.Engine);
    EXPECT_FALSE(vehicle.IsDisabled);
    const TCargoPlan plan;
    const TSalesOrderList row;
    // The row is checked through a pointer to its base, which shows that the derived record leaves
    // the plan's defaults in place. CargoTime must be empty and yet already count as a time of
    // day.
    for (const TCargoPlan* p : {&plan, static_cast<const TCargoPlan*>(&row)}) {
        EXPECT_EQ(p->PartOfDay.GetValue(), DataEnum::MakeValue(7010, 0));
        EXPECT_TRUE(p->CargoTime.IsEmpty());
        EXPECT_TRUE(p->CargoTime.IsATime());
    }
    // A driver started again after edits is back to licence item 2.
    TDrivers edited;
    // Item 5 differs from the default, so Init has a change to undo.
    edited.LicenceType = DataEnum(7008, 5);
    edited.Init();
    EXPECT_EQ(edited.LicenceType.GetValue(), DataEnum::MakeValue(7008, 2));
}

TEST(HaulRecordsTest, WizardRowsInitialiseEveryColumnOnceTheyAreAllBound) {
    TSalesOrderList row;
    // The 11 columns of the plan plus the row's own 18 local ones, 29 in all. A new column in
    // either record has to be counted here too.
    EXPECT_EQ(row.GetSize(), 11 + 18);
    row.Sel = true;
    row.SaleOrdNo = "SO-1";
    row.VehicleTurn = "t1";  // local copies keep what they are given
    // PartOfDay comes from the plan and the other edited columns from the row, so the Init below
    // must reset both levels.
    row.PartOfDay = DataEnum(7010, 2);
    EXPECT_EQ(row.VehicleTurn.GetString(), "t1");
    row.Init();
    EXPECT_FALSE(row.Sel);
    EXPECT_TRUE(row.SaleOrdNo.IsEmpty());
    EXPECT_EQ(row.PartOfDay.GetValue(), DataEnum::MakeValue(7010, 0));

    TVehiclesList vehicles;
    // The 19 columns of the plan line plus 5 local ones, 24 in all.
    EXPECT_EQ(vehicles.GetSize(), 19 + 5);
    vehicles.CargoGrossWeight = 120.5;
    vehicles.Qty = 3;
    // The copy must carry a column of the derived record, CargoGrossWeight, as well as an
    // inherited one, Qty.
    TVehiclesList copy(vehicles);
    EXPECT_DOUBLE_EQ(copy.CargoGrossWeight.GetValue(), 120.5);
    EXPECT_DOUBLE_EQ(copy.Qty.GetValue(), 3);
    vehicles.Init();
    EXPECT_TRUE(vehicles.CargoGrossWeight.IsEmpty());
    EXPECT_TRUE(vehicles.Qty.IsEmpty());
}

// The tests on this fixture read and write real tables. SetUp runs before each of them, so the
// tables are there before the first insert.
class HaulStoredRecordsTest : public haultest::HaulTablesFixture {
protected:
    void SetUp() override { CreateAllTables(); }
};

// Codes go in as lower case through the records and are read back with plain SQL, so the texts
// compared are what the tables hold. The vehicle code becomes IVECO1 in the vehicles and
// expirations tables but stays iveco1 where a driver or a turn line refers to it.
TEST_F(HaulStoredRecordsTest, CodesAreStoredUpperCaseExceptTheVehicleOfLinesAndDrivers) {
    TVehicles vehicle;
    vehicle.Vehicle = "iveco1";
    InsertRecord(vehicle);
    TDrivers driver;
    driver.Driver = "rossi";
    driver.Vehicle = "iveco1";
    InsertRecord(driver);
    TExpirations kind;
    kind.Expiration = "rev";
    InsertRecord(kind);
    TVehicleExpirations expiry;
    expiry.Vehicle = "iveco1";
    expiry.Line = 1;
    expiry.ExpirationType = "rev";
    InsertRecord(expiry);
    TTurns turn;
    turn.VehicleTurn = "north";
    InsertRecord(turn);
    TVehicleTurns line;
    line.Line = 1;
    line.Vehicle = "iveco1";
    line.VehicleTurn = "north";
    InsertRecord(line);

    EXPECT_EQ(Texts("SELECT Vehicle FROM VE_Vehicles"), std::vector<std::string>{"IVECO1"});
    // Joining both columns in SQL lets one expected text check the code that is raised and the one
    // that is left alone.
    EXPECT_EQ(Texts("SELECT Driver || ' ' || Vehicle FROM VE_Drivers"),
              std::vector<std::string>{"ROSSI iveco1"});
    EXPECT_EQ(Texts("SELECT Expiration FROM VE_Expirations"), std::vector<std::string>{"REV"});
    EXPECT_EQ(Texts("SELECT Vehicle || ' ' || ExpirationType FROM VE_VehicleExpirations"),
              std::vector<std::string>{"IVECO1 REV"});
    EXPECT_EQ(Texts("SELECT VehicleTurn FROM CP_Turns"), std::vector<std::string>{"NORTH"});
    EXPECT_EQ(Texts("SELECT Vehicle || ' ' || VehicleTurn FROM CP_VehicleTurns"),
              std::vector<std::string>{"iveco1 NORTH"});
}

TEST_F(HaulStoredRecordsTest, KeysRefuseTheSameCodeInAnotherCase) {
    // The first statement of each pair must succeed and the second must break the key. The second
    // turn line uses T2 in place of T1, which shows that vehicle and line alone make that key. The
    // last two pairs have numeric keys and simply repeat them.
    const char* const duplicates[][2] = {
        {"INSERT INTO VE_Vehicles (Vehicle) VALUES ('V1')",
         "INSERT INTO VE_Vehicles (Vehicle) VALUES ('v1')"},
        {"INSERT INTO VE_Drivers (Driver) VALUES ('D1')",
         "INSERT INTO VE_Drivers (Driver) VALUES ('d1')"},
        {"INSERT INTO VE_Expirations (Expiration) VALUES ('E1')",
         "INSERT INTO VE_Expirations (Expiration) VALUES ('e1')"},
        {"INSERT INTO CP_Turns (VehicleTurn) VALUES ('T1')",
         "INSERT INTO CP_Turns (VehicleTurn) VALUES ('t1')"},
        {"INSERT INTO CP_VehicleTurns (Vehicle, Line, VehicleTurn) VALUES ('V1', 1, 'T1')",
         "INSERT INTO CP_VehicleTurns (Vehicle, Line, VehicleTurn) VALUES ('v1', 1, 'T2')"},
        {"INSERT INTO VE_VehicleExpirations (Vehicle, Line) VALUES ('V1', 1)",
         "INSERT INTO VE_VehicleExpirations (Vehicle, Line) VALUES ('v1', 1)"},
        {"INSERT INTO CP_CargoPlan (CargoPlan_Id) VALUES (1)",
         "INSERT INTO CP_CargoPlan (CargoPlan_Id) VALUES (1)"},
        {"INSERT INTO CP_CargoPlanDetail (CargoPlan_Id, Line) VALUES (1, 1)",
         "INSERT INTO CP_CargoPlanDetail (CargoPlan_Id, Line) VALUES (1, 1)"},
    };
    for (const auto& d : duplicates) {
        db().Execute(d[0]);
        EXPECT_THROW(db().Execute(d[1]), SqlException) << d[1];
    }
    // The same turn twice on one vehicle is two lines, as the vehicles document allows.
    EXPECT_NO_THROW(db().Execute(
        "INSERT INTO CP_VehicleTurns (Vehicle, Line, VehicleTurn) VALUES ('V1', 2, 't1')"));
}

TEST_F(HaulStoredRecordsTest, APlanKeepsItsTimeOfDayThroughStoreReadAndCopy) {
    TCargoPlan plan;
    plan.CargoPlan_Id = 1;
    plan.CargoPlanNo = "24/00001";
    plan.CargoPlanDate = DataDate(3, 5, 2024);
    plan.CargoTime = DataDate(3, 5, 2024, 14, 35, 10);
    // Description is a local column. It is filled here so that the empty value read back below
    // proves it was left out of the insert.
    plan.Description = "not stored";
    InsertRecord(plan);
    // The hour alone: the date it came with is no part of a time of day.
    EXPECT_EQ(Texts("SELECT CargoTime FROM CP_CargoPlan"),
              std::vector<std::string>{"1899-12-30 14:35:10"});

    TCargoPlan read;
    // The table is bound to the record, so Query puts the first row straight into its fields. The
    // end-of-file check must come before they are read.
    SqlTable table(&read);
    table.Open();
    table.SelectAll();
    table.Query();
    ASSERT_FALSE(table.IsEOF());
    EXPECT_EQ(read.CargoTime.Hour(), 14);
    EXPECT_EQ(read.CargoTime.Minute(), 35);
    EXPECT_TRUE(read.Description.IsEmpty());
    TSalesOrderList row;
    // A plan is assigned to the derived row, which must take over the inherited columns with the
    // time still a time of day.
    row.Assign(read);
    EXPECT_EQ(row.CargoTime.Minute(), 35);
    EXPECT_EQ(row.CargoTime.FormatData(), "14:35:10");
    EXPECT_EQ(row.CargoPlanNo.GetString(), "24/00001");

    // Midnight is a time, not the empty date; a time stored with a date is read as its hour.
    for (const auto& [stored, shown] : {std::pair{"1899-12-30 00:00:00", "00:00:00"},
                                        std::pair{"2024-05-03 09:05:00", "09:05:00"}}) {
        // The update needs no filter because the table holds just the one plan inserted above.
        db().Execute(std::string("UPDATE CP_CargoPlan SET CargoTime = '") + stored + "'");
        // A new record for each pass, so a value left by the previous read cannot make the check
        // succeed.
        TCargoPlan again;
        SqlTable reread(&again);
        reread.Open();
        reread.SelectAll();
        reread.Query();
        ASSERT_FALSE(reread.IsEOF());
        EXPECT_FALSE(again.CargoTime.IsEmpty()) << stored;
        EXPECT_EQ(again.CargoTime.FormatData(), shown);
    }
}

}  // namespace
