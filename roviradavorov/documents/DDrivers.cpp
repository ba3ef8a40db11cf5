#include "roviradavorov/documents/DDrivers.h"

#include "roviradavorov/dbl/HKLVehicles.h"
#include "roviradavorov/dbl/TUVehicles.h"
#include "tbgeneric/SourceStrings.h"

namespace haulforms {

using haultables::TDrivers;
using haultables::TUVehicles;

IMPLEMENT_DYNCREATE(DDrivers, CAbstractFormDoc)

bool DDrivers::OnAttachData() {
    SetFormTitle(_TB("Autisti"));
    auto* master = new DBTDrivers(this);
    m_pHKLVehicles =
        dynamic_cast<haultables::HKLVehicles*>(AttachHotLink(new haultables::HKLVehicles));
    m_pHKLVehicles->MustExistData(true);
    m_pHKLVehicles->EnableAddOnFly(false);
    Attach(master);
    return true;
}

TDrivers* DDrivers::GetDrivers() const {
    DBTDrivers* master = GetDBTDrivers();
    return master ? master->GetDrivers() : nullptr;
}

bool DDrivers::OnPrepareAuxData() {
    if (TDrivers* driver = GetDrivers()) m_pHKLVehicles->FindRecord(&driver->Vehicle);
    return true;
}

bool DDrivers::OnOkTransaction() {
    TDrivers* driver = GetDrivers();
    if (!driver) return true;
    const auto* old = dynamic_cast<const TDrivers*>(GetMaster()->GetOldRecord());
    if (old && !old->Vehicle.IsEmpty() && !(old->Vehicle == driver->Vehicle))
        ReleaseVehicle(old->Vehicle, driver->Driver);
    if (driver->Vehicle.IsEmpty()) return true;
    TUVehicles vehicles(this);
    if (vehicles.FindRecord(driver->Vehicle, false) != TableReader::FOUND) return true;
    vehicles.GetRecord()->DriverVendor = driver->Driver;
    vehicles.UpdateRecord();
    return true;
}

bool DDrivers::OnOkDelete() {
    if (const TDrivers* driver = GetDrivers()) ReleaseVehicle(driver->Vehicle, driver->Driver);
    return true;
}

// A vehicle that names another driver by now keeps him.
void DDrivers::ReleaseVehicle(const DataStr& vehicle, const DataStr& driver) {
    if (vehicle.IsEmpty()) return;
    TUVehicles vehicles(this);
    if (vehicles.FindRecord(vehicle, false) != TableReader::FOUND) return;
    DataStr& named = vehicles.GetRecord()->DriverVendor;
    if (!(named == driver)) return;
    named.Clear();
    vehicles.UpdateRecord();
}

}  // namespace haulforms
