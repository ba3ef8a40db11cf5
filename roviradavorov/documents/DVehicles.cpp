/*
 * Runs the vehicle form, with a master and two line tables for expirations and turns, and keeps
 * storages and drivers pointing back at the vehicle. Lookups are shared by all rows: a find loads
 * the record, and the description is then copied from it, both on opening and when a code is
 * edited. At save, OnBeforeOkTransaction checks the picture name and capacities; OnOkTransaction
 * then compares the old record with the current one to release the storage and driver that were
 * left and link the new ones. Deleting releases both.
 */
#include "roviradavorov/documents/DVehicles.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLStorages.h"
#include "erp/core/TUStorages.h"
#include "roviradavorov/dbl/HKLDrivers.h"
#include "roviradavorov/dbl/HKLExpirations.h"
#include "roviradavorov/dbl/HKLTurns.h"
#include "roviradavorov/dbl/TStoragesAddOn.h"
#include "roviradavorov/documents/DocumentsIds.h"
#include "roviradavorov/documents/FleetPairing.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/CNamespaceEdit.h"
#include "tboledb/SqlTable.h"

namespace haulforms {

using haultables::TVehicleExpirations;
using haultables::TVehicles;
using haultables::TVehicleTurns;

IMPLEMENT_DYNCREATE(DVehicles, CAbstractFormDoc)

DVehicles::DVehicles() {
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_VEH_IMAGE_NAME, [this] { OnNamePictureChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VTU_TURN, [this] { OnTurnChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VEX_TYPE, [this] { OnExpirationTypeChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VEX_SUPPLIER, [this] { OnSupplierChanged(); });
}

bool DVehicles::OnAttachData() {
    SetFormTitle(_TB("Automezzi"));
    m_pHKLTurns = dynamic_cast<haultables::HKLTurns*>(AttachHotLink(new haultables::HKLTurns));
    m_pHKLStorages = dynamic_cast<erp::HKLStorages*>(AttachHotLink(new erp::HKLStorages));
    m_pHKLExpirations =
        dynamic_cast<haultables::HKLExpirations*>(AttachHotLink(new haultables::HKLExpirations));
    m_pHKLSuppliers = dynamic_cast<erp::HKLCustSupp*>(AttachHotLink(new erp::HKLCustSupp));
    m_pHKLSuppliers->SetSelCustSupp(1);
    m_pHKLDrivers =
        dynamic_cast<haultables::HKLDrivers*>(AttachHotLink(new haultables::HKLDrivers));
    // One table holds what differs between the lookups: turns, storages and expiry types may be
    // added on the fly, suppliers and drivers may not. All of them require an existing code.
    const struct {
        HotKeyLink* lookup;
        bool addOnFly;
    } lookups[] = {{m_pHKLTurns, true},
                   {m_pHKLStorages, true},
                   {m_pHKLExpirations, true},
                   {m_pHKLSuppliers, false},
                   {m_pHKLDrivers, false}};
    for (const auto& entry : lookups) {
        entry.lookup->MustExistData(true);
        entry.lookup->EnableAddOnFly(entry.addOnFly);
    }
    auto* master = new DBTVehicles(this);
    // Both line tables are attached to the master before the master goes to the document; the
    // getters below find them again by runtime class.
    master->Attach(new DBTVehicleExpirations(this));
    master->Attach(new DBTVehicleTurns(this));
    Attach(master);
    return true;
}

DBTVehicleExpirations* DVehicles::GetDBTVehicleExpirations() const {
    return dynamic_cast<DBTVehicleExpirations*>(GetDBTObject(RUNTIME_CLASS(DBTVehicleExpirations)));
}

DBTVehicleTurns* DVehicles::GetDBTVehicleTurns() const {
    return dynamic_cast<DBTVehicleTurns*>(GetDBTObject(RUNTIME_CLASS(DBTVehicleTurns)));
}

TVehicles* DVehicles::GetVehicles() const {
    DBTVehicles* master = GetDBTVehicles();
    return master ? master->GetVehicles() : nullptr;
}

// Null when there is no master or no old record of this type, so callers must test it before
// comparing fields.
const TVehicles* DVehicles::GetOldDBTVehicles() const {
    DBTVehicles* master = GetDBTVehicles();
    return master ? dynamic_cast<const TVehicles*>(master->GetOldRecord()) : nullptr;
}

TVehicleExpirations* DVehicles::GetVehicleExpirations() const {
    DBTVehicleExpirations* rows = GetDBTVehicleExpirations();
    // The row the user is on, which the change handlers need since the control events carry no
    // row.
    return rows ? rows->GetVehicleExpirations(rows->GetCurrentRowIdx()) : nullptr;
}

TVehicleExpirations* DVehicles::GetVehicleExpirations(int row) const {
    DBTVehicleExpirations* rows = GetDBTVehicleExpirations();
    return rows ? rows->GetVehicleExpirations(row) : nullptr;
}

TVehicleTurns* DVehicles::GetVehicleTurns(int row) const {
    DBTVehicleTurns* rows = GetDBTVehicleTurns();
    return rows ? rows->GetVehicleTurns(row) : nullptr;
}

bool DVehicles::OnPrepareAuxData() {
    TVehicles* vehicle = GetVehicles();
    if (!vehicle) return true;
    m_pHKLStorages->FindRecord(&vehicle->Storage);
    m_pHKLDrivers->FindRecord(&vehicle->DriverVendor);
    // DescriDriver is read from the lookup's record, so the find on the line above has to come
    // first.
    vehicle->DescriDriver = m_pHKLDrivers->GetRecord()->Description;
    DBTVehicleExpirations* rows = GetDBTVehicleExpirations();
    // The test on rows sits in the loop condition, so a missing table simply gives no passes.
    for (int i = 0; rows && i < rows->GetSize(); ++i)
        DescribeExpiration(*rows->GetVehicleExpirations(i));
    return true;
}

// Fills the two descriptions of one row. Each find must be followed at once by its copy, because
// the lookups are reused for the next row and hold one record at a time.
void DVehicles::DescribeExpiration(TVehicleExpirations& row) {
    m_pHKLExpirations->FindRecord(&row.ExpirationType);
    row.DecriExpiration = m_pHKLExpirations->GetRecord()->Description;
    m_pHKLSuppliers->FindRecord(&row.Supplier);
    row.DecriSupplier = m_pHKLSuppliers->GetRecord()->CompanyName;
}

// A picture name is a name inside the company's pictures folder. A capacity below zero would
// make every load of the vehicle "over capacity".
bool DVehicles::OnBeforeOkTransaction() {
    const TVehicles* vehicle = GetVehicles();
    if (!vehicle) return true;
    // Checked again at save because the handler for the picture name only warns about length and
    // refuses nothing.
    if (!CNamespaceEdit::IsNameInsideFolder(vehicle->Image.GetString()))
        return Refuse(
            _TB("Il nome del file Immagine deve essere un nome nella cartella delle immagini: ") +
            vehicle->Image.GetString());
    // Only values below zero are refused; zero passes, here and for the volume.
    if (static_cast<double>(vehicle->GrossWeight) < 0)
        return Refuse(_TB("GrossWeight: la capacità non può essere negativa"));
    if (static_cast<double>(vehicle->GrossVolume) < 0)
        return Refuse(_TB("GrossVolume: il cubaggio non può essere negativo"));
    return true;
}

bool DVehicles::Refuse(const std::string& text) {
    GetMessages()->Add(text, CMessages::MSG_ERROR);
    return false;
}

// The storage names the vehicle back, and so does the driver.
bool DVehicles::OnOkTransaction() {
    const TVehicles* vehicle = GetVehicles();
    if (!vehicle) return true;
    const TVehicles* old = GetOldDBTVehicles();
    // The former storage is released only if there was one and it changed. For example, going from
    // S1 to S2 clears S1 here and then links S2 below; staying on S1 goes straight to the link.
    if (old && !old->Storage.IsEmpty() && !(old->Storage == vehicle->Storage))
        DeleteVehicleStorage(old->Storage);
    // Written at each save, even for an unchanged storage, so a link that was lost or taken over
    // is set again.
    if (!vehicle->Storage.IsEmpty()) SetVehicleStorage(vehicle->Storage);
    FleetPairing fleet(this);
    // The old driver is released before the new one is paired, and is named together with this
    // vehicle so that FleetPairing knows which pairing is meant.
    if (old && !(old->DriverVendor == vehicle->DriverVendor))
        fleet.ReleaseDriver(old->DriverVendor, vehicle->Vehicle);
    fleet.DriverTakes(vehicle->DriverVendor, vehicle->Vehicle);
    return true;
}

bool DVehicles::OnOkDelete() {
    const TVehicles* vehicle = GetVehicles();
    if (!vehicle) return true;
    // Uses the storage on the current record; there is no comparison with the old one, since
    // nothing replaces it on deletion.
    if (!vehicle->Storage.IsEmpty()) DeleteVehicleStorage(vehicle->Storage);
    // A driver who drives another vehicle by now keeps it.
    FleetPairing(this).ReleaseDriver(vehicle->DriverVendor, vehicle->Vehicle);
    return true;
}

// Makes the storage name this vehicle, replacing whatever vehicle it named before. A storage that
// is not found, or that lacks the add-on fields, is passed over without refusing the save.
void DVehicles::SetVehicleStorage(const DataStr& storage) {
    const TVehicles* vehicle = GetVehicles();
    erp::TUStorages storages(this);
    if (!vehicle || storages.FindRecord(storage, false) != TableReader::FOUND) return;
    auto* link = AddOnFieldsOf<haultables::TStoragesAddOn>(storages.GetRecord());
    if (!link) return;
    link->Vehicle = vehicle->Vehicle;
    // The link lives in the storage's own record, so changing the field has no lasting effect
    // until that record is updated.
    storages.UpdateRecord();
}

// The counterpart of SetVehicleStorage, with one more condition: the link is cleared only while it
// still names this vehicle.
void DVehicles::DeleteVehicleStorage(const DataStr& storage) {
    const TVehicles* vehicle = GetVehicles();
    erp::TUStorages storages(this);
    if (!vehicle || storages.FindRecord(storage, false) != TableReader::FOUND) return;
    auto* link = AddOnFieldsOf<haultables::TStoragesAddOn>(storages.GetRecord());
    // A storage another vehicle took meanwhile stays that vehicle's.
    if (!link || !(link->Vehicle == vehicle->Vehicle)) return;
    link->Vehicle.Clear();
    storages.UpdateRecord();
}

void DVehicles::OnNamePictureChanged() {
    const TVehicles* vehicle = GetVehicles();
    // No message is shown in unattended mode, where nobody could answer it. A name of exactly
    // kMaxPictureName characters is accepted; one more brings the warning, which leaves the name
    // as typed.
    if (!vehicle || IsInUnattendedMode() || vehicle->Image.GetString().size() <= kMaxPictureName)
        return;
    Message(
        _TB("Attenzione! Il nome del file Immagine non deve essere più lungo di 128 caratteri."),
        2);
}

void DVehicles::OnTurnChanged() {
    DBTVehicleTurns* rows = GetDBTVehicleTurns();
    // The current row is resolved through the table because the event does not say which row was
    // edited; without a row there is nothing to describe.
    TVehicleTurns* row = rows ? rows->GetVehicleTurns(rows->GetCurrentRowIdx()) : nullptr;
    if (!row) return;
    m_pHKLTurns->FindRecord(&row->VehicleTurn);
    row->Description = m_pHKLTurns->GetRecord()->Description;
    UpdateDataView();
}

void DVehicles::OnExpirationTypeChanged() {
    TVehicleExpirations* row = GetVehicleExpirations();
    if (!row) return;
    // Refreshes only the type's description; DescribeExpiration would look up the supplier as
    // well.
    m_pHKLExpirations->FindRecord(&row->ExpirationType);
    row->DecriExpiration = m_pHKLExpirations->GetRecord()->Description;
    UpdateDataView();
}

void DVehicles::OnSupplierChanged() {
    TVehicleExpirations* row = GetVehicleExpirations();
    if (!row) return;
    m_pHKLSuppliers->FindRecord(&row->Supplier);
    // Read after the find, whose result is not tested: the name shown is whatever record the
    // supplier lookup holds at that point.
    row->DecriSupplier = m_pHKLSuppliers->GetRecord()->CompanyName;
    UpdateDataView();
}

}  // namespace haulforms
