/*
 * Keeps the two sides of the vehicle and driver pairing in step by writing the row that the saving
 * document does not write itself. The two Takes methods release the former partner first and then
 * name the new one; an empty code, a missing row or an unchanged partner ends them early. With D1
 * on V1, DriverTakes(D1, V2) clears V1's DriverVendor and sets D1's Vehicle to V2.
 */
#include "roviradavorov/documents/FleetPairing.h"

#include "roviradavorov/dbl/TUDrivers.h"
#include "roviradavorov/dbl/TUVehicles.h"

namespace haulforms {

void FleetPairing::DriverTakes(const DataStr& driver, const DataStr& vehicle) {
    if (vehicle.IsEmpty() || driver.IsEmpty()) return;
    haultables::TUDrivers drivers(m_pDocument);
    if (drivers.FindRecord(driver, false) != TableReader::FOUND) return;
    // Copied by value, because the record's field is overwritten below.
    const DataStr former = drivers.GetRecord()->Vehicle;
    if (former == vehicle) return;
    ReleaseVehicle(former, driver);
    drivers.GetRecord()->Vehicle = vehicle;
    drivers.UpdateRecord();
}

void FleetPairing::VehicleTakes(const DataStr& vehicle, const DataStr& driver) {
    if (vehicle.IsEmpty() || driver.IsEmpty()) return;
    haultables::TUVehicles vehicles(m_pDocument);
    if (vehicles.FindRecord(vehicle, false) != TableReader::FOUND) return;
    const DataStr former = vehicles.GetRecord()->DriverVendor;
    if (former == driver) return;
    ReleaseDriver(former, vehicle);
    vehicles.GetRecord()->DriverVendor = driver;
    vehicles.UpdateRecord();
}

void FleetPairing::ReleaseDriver(const DataStr& driver, const DataStr& vehicle) {
    if (driver.IsEmpty()) return;
    haultables::TUDrivers drivers(m_pDocument);
    if (drivers.FindRecord(driver, false) != TableReader::FOUND) return;
    DataStr& named = drivers.GetRecord()->Vehicle;
    // A driver who has meanwhile moved to another vehicle keeps it.
    if (!(named == vehicle)) return;
    named.Clear();
    drivers.UpdateRecord();
}

void FleetPairing::ReleaseVehicle(const DataStr& vehicle, const DataStr& driver) {
    if (vehicle.IsEmpty()) return;
    haultables::TUVehicles vehicles(m_pDocument);
    if (vehicles.FindRecord(vehicle, false) != TableReader::FOUND) return;
    DataStr& named = vehicles.GetRecord()->DriverVendor;
    if (!(named == driver)) return;
    named.Clear();
    vehicles.UpdateRecord();
}

}  // namespace haulforms
