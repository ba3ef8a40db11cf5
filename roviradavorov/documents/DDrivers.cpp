/*
 * Runs the driver form and keeps vehicles in step with it. Opening a driver loads his vehicle into
 * the lookup; saving or deleting him passes through FleetPairing, which gets the vehicle and
 * driver codes and changes the vehicle side. The save depends on the master's old record to know
 * which vehicle he left.
 */
#include "roviradavorov/documents/DDrivers.h"

#include "roviradavorov/dbl/HKLVehicles.h"
#include "roviradavorov/documents/FleetPairing.h"
#include "tbgeneric/SourceStrings.h"

namespace haulforms {

using haultables::TDrivers;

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
    FleetPairing fleet(this);
    const auto* old = dynamic_cast<const TDrivers*>(GetMaster()->GetOldRecord());
    // The release needs an old record with a different vehicle and comes before the new pairing.
    // VehicleTakes is called at each save, even when the vehicle is unchanged.
    if (old && !(old->Vehicle == driver->Vehicle))
        fleet.ReleaseVehicle(old->Vehicle, driver->Driver);
    fleet.VehicleTakes(driver->Vehicle, driver->Driver);
    return true;
}

bool DDrivers::OnOkDelete() {
    if (const TDrivers* driver = GetDrivers())
        FleetPairing(this).ReleaseVehicle(driver->Vehicle, driver->Driver);
    return true;
}

}  // namespace haulforms
