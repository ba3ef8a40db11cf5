// Vehicles, drivers, expiry types and turns: the links between vehicles, storages and drivers,
// the vehicle's rows and its picture.
#include <memory>
#include <vector>

#include "HaulFormsFixture.h"
#include "roviradavorov/documents/DDrivers.h"
#include "roviradavorov/documents/DExpirations.h"
#include "roviradavorov/documents/DTurns.h"
#include "roviradavorov/documents/DVehicles.h"
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/MessageBoxScript.h"
#include "testing/FailWritesTo.h"

using namespace haulforms;

namespace {

using Rows = std::vector<std::vector<DbValue>>;

// Each test drives the real documents as a user would, typing into form controls, saving, finding
// and deleting, then compares the rows left in the database tables. The helpers build on each
// other: Enter and Edit open a document through Open and fill it through Type, and
// ChangeVehicleStorage builds on Edit. Links are kept on both records, so a test usually changes
// one side and queries the other. Forced write failures show that a refused save or deletion
// leaves the linked table untouched.
class FleetDocumentsTest : public HaulFormsFixture {
protected:
    void SetUp() override {
        HaulFormsFixture::SetUp();
        // Both storages exist before any vehicle does, so the expected lists always hold an S1 and
        // an S2 row, with an empty vehicle when nothing is linked.
        for (const char* code : {"S1", "S2"}) {
            erp::TStorages storage;
            storage.Storage = code;
            storage.Description = std::string("Storage ") + code;
            InsertRecord(storage);
        }
    }

    // A null document is recorded as a failure and still returned, because the ASSERT macros
    // cannot be used in a function that returns a value. The document stays open until the caller
    // closes it.
    CAbstractFormDoc* Open(const char* ns) {
        CAbstractFormDoc* document = manager().RunDocument(ns);
        EXPECT_NE(document, nullptr);
        return document;
    }
    // False has two meanings: no parsed control with this id is in the first view, or the control
    // refused the text. Tests that expect a refusal therefore first type an accepted value into
    // the same control.
    static bool Type(CAbstractFormDoc* document, UINT id, const std::string& text) {
        auto* control = dynamic_cast<CParsedCtrl*>(document->GetFirstView()->FindControl(id));
        return control && control->SetUserValue(text);
    }
    // Enters a new record typing each field; false when the save is refused.
    bool Enter(const char* ns, const std::vector<std::pair<UINT, std::string>>& fields) {
        CAbstractFormDoc* document = Open(ns);
        EXPECT_TRUE(document->NewRecord());
        for (const auto& [id, text] : fields) EXPECT_TRUE(Type(document, id, text)) << id;
        // The result is kept in a variable because the document must be closed before returning,
        // whether or not the save succeeded.
        const bool saved = document->SaveRecord();
        manager().CloseDocument(document);
        return saved;
    }
    // Browses the record of `code` (typed in the key control) in edit mode.
    CAbstractFormDoc* Edit(const char* ns, UINT keyId, const char* code) {
        CAbstractFormDoc* document = Open(ns);
        // The order matters: the key typed in find mode is the search criterion, RunFind makes the
        // matching record current, and only then can it be edited. Typing the key after EditRecord
        // would change the record instead.
        EXPECT_TRUE(document->EnterFindMode());
        EXPECT_TRUE(Type(document, keyId, code));
        EXPECT_TRUE(document->RunFind());
        EXPECT_TRUE(document->EditRecord());
        return document;
    }
    // An empty storage text removes the link. False means the save was refused; a control that
    // refuses the text is reported separately as a test failure.
    bool ChangeVehicleStorage(const char* vehicle, const char* storage) {
        CAbstractFormDoc* document = Edit(kVehicles, IDC_VEH_VEHICLE, vehicle);
        EXPECT_TRUE(Type(document, IDC_VEH_STORAGE, storage));
        const bool saved = document->SaveRecord();
        manager().CloseDocument(document);
        return saved;
    }
    Rows StorageVehicles() { return Query("SELECT Storage, Vehicle FROM ERP_Storages ORDER BY 1"); }
    Rows VehicleDrivers() {
        return Query("SELECT Vehicle, DriverVendor FROM VE_Vehicles ORDER BY 1");
    }
    // Rows are compared by position, so pairs must be listed in the order of the first column, as
    // the queries above sort them.
    static Rows Pairs(std::initializer_list<std::pair<const char*, const char*>> pairs) {
        Rows rows;
        for (const auto& [a, b] : pairs) rows.push_back({std::string(a), std::string(b)});
        return rows;
    }
    // Any write to the table fails from now on, as a database error would.
    void RefuseWrites(const char* table) {
        refusals.push_back(std::make_unique<FailWritesTo>(company.GetConnection(), table));
    }
    // Holding the refusals in the fixture keeps them alive after RefuseWrites returns, so they
    // last to the end of the test.
    std::vector<std::unique_ptr<FailWritesTo>> refusals;
};

TEST_F(FleetDocumentsTest, TheStorageNamesTheVehicleThatNamesIt) {
    // The code is typed in lower case and expected back as V1, so this also checks that the key is
    // stored in capitals.
    ASSERT_TRUE(Enter(kVehicles, {{IDC_VEH_VEHICLE, "v1"}, {IDC_VEH_STORAGE, "S1"}}));
    EXPECT_EQ(StorageVehicles(), Pairs({{"S1", "V1"}, {"S2", ""}})) << "set";
    ASSERT_TRUE(ChangeVehicleStorage("V1", "S2"));
    EXPECT_EQ(StorageVehicles(), Pairs({{"S1", ""}, {"S2", "V1"}})) << "changed";
    ASSERT_TRUE(ChangeVehicleStorage("V1", ""));
    EXPECT_EQ(StorageVehicles(), Pairs({{"S1", ""}, {"S2", ""}})) << "emptied";
    ASSERT_TRUE(ChangeVehicleStorage("V1", "S1"));
    // A storage another vehicle took since stays that vehicle's.
    ASSERT_TRUE(Enter(kVehicles, {{IDC_VEH_VEHICLE, "V2"}, {IDC_VEH_STORAGE, "S1"}}));
    // V1's own record still says S1 here, although S1 now names V2. Leaving S1 must empty it only
    // if it still names the vehicle that leaves, otherwise V2 would lose its storage.
    ASSERT_TRUE(ChangeVehicleStorage("V1", "S2"));
    EXPECT_EQ(StorageVehicles(), Pairs({{"S1", "V2"}, {"S2", "V1"}})) << "taken over";

    CAbstractFormDoc* document = Edit(kVehicles, IDC_VEH_VEHICLE, "V1");
    // Edit returns the document in edit mode; Escape leaves that mode and keeps the record current
    // for DeleteRecord.
    document->Escape();
    ASSERT_TRUE(document->DeleteRecord());
    EXPECT_EQ(StorageVehicles(), Pairs({{"S1", "V2"}, {"S2", ""}})) << "deleted";
}

TEST_F(FleetDocumentsTest, ARefusedVehicleSaveLeavesTheStoragesAsTheyWere) {
    ASSERT_TRUE(Enter(kVehicles, {{IDC_VEH_VEHICLE, "V1"}, {IDC_VEH_STORAGE, "S1"}}));
    // The refusal starts only after V1 is stored, since the first Enter needs to write the same
    // table.
    RefuseWrites("VE_Vehicles");
    EXPECT_FALSE(ChangeVehicleStorage("V1", "S2"));
    EXPECT_FALSE(Enter(kVehicles, {{IDC_VEH_VEHICLE, "V3"}, {IDC_VEH_STORAGE, "S2"}}));
    CAbstractFormDoc* document = Edit(kVehicles, IDC_VEH_VEHICLE, "V1");
    document->Escape();
    EXPECT_FALSE(document->DeleteRecord());
    // One check covers all three refusals: the change would have moved V1 to S2, the new vehicle
    // would have put V3 in S2, and the deletion would have emptied S1.
    EXPECT_EQ(StorageVehicles(), Pairs({{"S1", "V1"}, {"S2", ""}}));
}

TEST_F(FleetDocumentsTest, ADriverIsWrittenIntoHisVehicleAndTakenOutOfTheOneHeLeft) {
    for (const char* vehicle : {"V1", "V2"})
        ASSERT_TRUE(Enter(kVehicles, {{IDC_VEH_VEHICLE, vehicle}}));
    ASSERT_TRUE(Enter(kDrivers, {{IDC_DRV_DRIVER, "d1"}, {IDC_DRV_VEHICLE, "V1"}}));
    EXPECT_EQ(VehicleDrivers(), Pairs({{"V1", "D1"}, {"V2", ""}})) << "assigned";

    CAbstractFormDoc* driver = Edit(kDrivers, IDC_DRV_DRIVER, "D1");
    ASSERT_TRUE(Type(driver, IDC_DRV_VEHICLE, "V2"));
    ASSERT_TRUE(driver->SaveRecord());
    manager().CloseDocument(driver);
    EXPECT_EQ(VehicleDrivers(), Pairs({{"V1", ""}, {"V2", "D1"}})) << "moved";

    // V2 already has D1, and the driver saved last wins. Deleting D1 afterwards must not empty V2,
    // because V2 names D2 by then.
    ASSERT_TRUE(Enter(kDrivers, {{IDC_DRV_DRIVER, "D2"}, {IDC_DRV_VEHICLE, "V2"}}));
    EXPECT_EQ(VehicleDrivers(), Pairs({{"V1", ""}, {"V2", "D2"}})) << "the last saved";

    driver = Edit(kDrivers, IDC_DRV_DRIVER, "D1");
    driver->Escape();
    ASSERT_TRUE(driver->DeleteRecord());
    EXPECT_EQ(VehicleDrivers(), Pairs({{"V1", ""}, {"V2", "D2"}})) << "D1 no longer drove V2";

    driver = Edit(kDrivers, IDC_DRV_DRIVER, "D2");
    driver->Escape();
    ASSERT_TRUE(driver->DeleteRecord());
    EXPECT_EQ(VehicleDrivers(), Pairs({{"V1", ""}, {"V2", ""}})) << "deleted";
}

TEST_F(FleetDocumentsTest, ARefusedDriverSaveOrDeletionChangesNoVehicle) {
    for (const char* vehicle : {"V1", "V2"})
        ASSERT_TRUE(Enter(kVehicles, {{IDC_VEH_VEHICLE, vehicle}}));
    ASSERT_TRUE(Enter(kDrivers, {{IDC_DRV_DRIVER, "D1"}, {IDC_DRV_VEHICLE, "V1"}}));
    // Only the drivers' table refuses writes. The vehicles' table still accepts them, so a vehicle
    // update not undone with the failed driver write would show in the final query.
    RefuseWrites("VE_Drivers");
    EXPECT_FALSE(Enter(kDrivers, {{IDC_DRV_DRIVER, "D2"}, {IDC_DRV_VEHICLE, "V2"}}));
    CAbstractFormDoc* driver = Edit(kDrivers, IDC_DRV_DRIVER, "D1");
    ASSERT_TRUE(Type(driver, IDC_DRV_VEHICLE, "V2"));
    EXPECT_FALSE(driver->SaveRecord());
    // The refused save leaves the edit open; Escape gives it up so that the deletion can be tried
    // on the stored record.
    driver->Escape();
    EXPECT_FALSE(driver->DeleteRecord());
    EXPECT_EQ(VehicleDrivers(), Pairs({{"V1", "D1"}, {"V2", ""}}));
}

TEST_F(FleetDocumentsTest, DeletingAVehicleFreesItsDriver) {
    ASSERT_TRUE(Enter(kVehicles, {{IDC_VEH_VEHICLE, "V1"}}));
    ASSERT_TRUE(
        Enter(kDrivers,
              {{IDC_DRV_DRIVER, "D1"}, {IDC_DRV_DESCRIPTION, "Mario"}, {IDC_DRV_VEHICLE, "V1"}}));
    CAbstractFormDoc* vehicle = Edit(kVehicles, IDC_VEH_VEHICLE, "V1");
    // V1 was saved before the driver existed, so the name can only have been looked up from the
    // driver when the vehicle was browsed.
    EXPECT_EQ(dynamic_cast<DVehicles*>(vehicle)->GetVehicles()->DescriDriver.GetString(), "Mario");
    vehicle->Escape();
    ASSERT_TRUE(vehicle->DeleteRecord());
    EXPECT_EQ(Query("SELECT Driver, Vehicle FROM VE_Drivers"), Pairs({{"D1", ""}}));
}

TEST_F(FleetDocumentsTest, ExpiryAndTurnRowsAreNumberedByPositionAndDescribed) {
    ASSERT_TRUE(Enter(kExpirations, {{IDC_EXP_EXPIRATION, "rev"},
                                     {IDC_EXP_DESCRIPTION, "Revisione"},
                                     {IDC_EXP_PRE_WARNING, "30"}}));
    ASSERT_TRUE(Enter(kTurns, {{IDC_TRN_TURN, "NORD"}, {IDC_TRN_DESCRIPTION, "Giro nord"}}));
    auto* document = dynamic_cast<DVehicles*>(Open(kVehicles));
    ASSERT_TRUE(document->NewRecord());
    ASSERT_TRUE(Type(document, IDC_VEH_VEHICLE, "V1"));
    // The page is activated before its grid is looked up; the expiries grid below follows the same
    // order.
    ASSERT_TRUE(document->TabDialogActivate(IDC_VEH_TABBER, IDD_VEHICLE_TURNS));
    auto* turns = dynamic_cast<CBodyEdit*>(document->GetFirstView()->FindControl(IDC_VTU_GRID));
    ASSERT_NE(turns, nullptr);
    // The turn is typed as "nord" and must match NORD. The description is filled in as soon as the
    // cell is set, before any save.
    ASSERT_TRUE(turns->SetCellValue(turns->AddRow(), IDC_VTU_TURN, "nord"));
    EXPECT_EQ(document->GetVehicleTurns(0)->Description.GetString(), "Giro nord");
    ASSERT_TRUE(document->TabDialogActivate(IDC_VEH_TABBER, IDD_VEHICLE_EXPIRATIONS));
    auto* expiries = dynamic_cast<CBodyEdit*>(document->GetFirstView()->FindControl(IDC_VEX_GRID));
    ASSERT_NE(expiries, nullptr);
    for (const char* date : {"2026-04-01", "2026-05-01", "2026-06-01"}) {
        const int row = expiries->AddRow();
        ASSERT_TRUE(expiries->SetCellValue(row, IDC_VEX_TYPE, "REV"));
        ASSERT_TRUE(expiries->SetCellValue(row, IDC_VEX_DATE, date));
    }
    EXPECT_EQ(document->GetVehicleExpirations(2)->DecriExpiration.GetString(), "Revisione");
    // The rows go from April, May, June to April, new, May, June, and deleting row 0 leaves new,
    // May, June. Saved lines must then be 1, 2, 3 by final position, not by order of entry. The
    // new row never gets a date, so it is stored with the empty date, 1799-12-31.
    ASSERT_EQ(expiries->InsertRow(1), 1);
    ASSERT_TRUE(expiries->SetCellValue(1, IDC_VEX_TYPE, "REV"));
    ASSERT_TRUE(expiries->DeleteRow(0));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_EQ(
        Query("SELECT Vehicle, Line, ExpirationDate FROM VE_VehicleExpirations ORDER BY Line"),
        (Rows{{std::string("V1"), 1LL, std::string("1799-12-31 00:00:00")},
              {std::string("V1"), 2LL, std::string("2026-05-01 00:00:00")},
              {std::string("V1"), 3LL, std::string("2026-06-01 00:00:00")}}));
    EXPECT_EQ(Query("SELECT Vehicle, Line, VehicleTurn, Description FROM CP_VehicleTurns"),
              (Rows{{std::string("V1"), 1LL, std::string("NORD"), std::string("Giro nord")}}));
}

TEST_F(FleetDocumentsTest, AKeyIsRequiredByEveryDocument) {
    for (const auto& [ns, description] :
         {std::pair{kVehicles, IDC_VEH_DESCRIPTION}, std::pair{kDrivers, IDC_DRV_DESCRIPTION},
          std::pair{kExpirations, IDC_EXP_DESCRIPTION}, std::pair{kTurns, IDC_TRN_DESCRIPTION}}) {
        CAbstractFormDoc* document = Open(ns);
        ASSERT_TRUE(document->NewRecord());
        // A description is typed so that the record is not blank and the missing key is what the
        // save has to refuse.
        ASSERT_TRUE(Type(document, description, "no code"));
        EXPECT_FALSE(document->SaveRecord()) << ns;
        manager().CloseDocument(document);
    }
    EXPECT_EQ(Count("SELECT (SELECT COUNT(*) FROM VE_Vehicles) + (SELECT COUNT(*) FROM VE_Drivers)"
                    " + (SELECT COUNT(*) FROM VE_Expirations) + (SELECT COUNT(*) FROM CP_Turns)"),
              0);
}

TEST_F(FleetDocumentsTest, APictureNameStaysInThePicturesFolderAndLongNamesAreWarned) {
    auto* document = dynamic_cast<DVehicles*>(Open(kVehicles));
    ASSERT_TRUE(document->NewRecord());
    ASSERT_TRUE(Type(document, IDC_VEH_VEHICLE, "V1"));
    ASSERT_TRUE(document->TabDialogActivate(IDC_VEH_TABBER, IDD_VEHICLE_IMAGE));
    // 124 letters plus the four of ".png" make exactly 128, the longest name that brings no
    // warning.
    EXPECT_TRUE(Type(document, IDC_VEH_IMAGE_NAME, std::string(124, 'a') + ".png")) << "128";
    {
        MessageBoxScript boxes;
        boxes.Expect(
            "Attenzione! Il nome del file Immagine non deve essere più lungo di 128 "
            "caratteri.");
        // At 129 characters the box appears, yet the name is still accepted: length is a warning,
        // not a refusal.
        EXPECT_TRUE(Type(document, IDC_VEH_IMAGE_NAME, std::string(125, 'a') + ".png")) << "129";
    }
    // These cover a parent folder, an absolute path, a path that enters a subfolder and then
    // climbs out past it, and a drive letter. A plain subfolder, as in the next name, is allowed.
    for (const char* outside : {"../secret.png", "/etc/passwd", "a/../../b.png", "C:\\x.png"})
        EXPECT_FALSE(Type(document, IDC_VEH_IMAGE_NAME, outside)) << outside;
    EXPECT_TRUE(Type(document, IDC_VEH_IMAGE_NAME, "trucks/v1.png"));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_EQ(Text("SELECT Image FROM VE_Vehicles"), "trucks/v1.png");

    // Without a window nobody is warned, and a name set from code is checked by the save.
    auto* unattended = dynamic_cast<DVehicles*>(manager().RunDocument(kVehicles, "Unattended"));
    ASSERT_NE(unattended, nullptr);
    ASSERT_TRUE(unattended->NewRecord());
    unattended->GetVehicles()->Vehicle = "V2";
    unattended->GetVehicles()->Image = std::string(200, 'b');
    // Assigning the field bypasses the control, so the change handler is called by hand. With 200
    // characters it would warn in a window; here it must not leave a message either.
    unattended->OnNamePictureChanged();
    EXPECT_TRUE(unattended->GetMessages()->IsEmpty());
    // The handler is not called this time, so the save alone must catch the path, and V2 must not
    // be stored.
    unattended->GetVehicles()->Image = "../../v2.png";
    EXPECT_FALSE(unattended->SaveRecord());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VE_Vehicles WHERE Vehicle = 'V2'"), 0);
}

}  // namespace
