#pragma once
// A vehicle names its driver ("VE_Vehicles".DriverVendor) and the driver names his vehicle
// ("VE_Drivers".Vehicle). Whichever document sets one side writes the other, and takes the
// driver from the vehicle he drove before (and the vehicle from its former driver), so that
// one driver is never named by two vehicles nor one vehicle by two drivers.
#include "tbgeneric/DataStr.h"

class CAbstractFormDoc;

namespace haulforms {

class FleetPairing {
public:
    explicit FleetPairing(CAbstractFormDoc* document) : m_pDocument(document) {}

    // Saving the vehicle with this driver: the driver names the vehicle, and the vehicle he
    // drove before no longer names him. The vehicle's own row is the document's to save.
    void DriverTakes(const DataStr& driver, const DataStr& vehicle);
    // Saving the driver with this vehicle: the vehicle names the driver, and its former
    // driver no longer names it. The driver's own row is the document's to save.
    void VehicleTakes(const DataStr& vehicle, const DataStr& driver);
    // The vehicle no longer names the driver: he is released when he still names it.
    void ReleaseDriver(const DataStr& driver, const DataStr& vehicle);
    // The driver no longer names the vehicle: it is released when it still names him.
    void ReleaseVehicle(const DataStr& vehicle, const DataStr& driver);

private:
    CAbstractFormDoc* m_pDocument;
};

}  // namespace haulforms
