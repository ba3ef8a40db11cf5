/*
 * Sets up DBTFleetMaster for vehicles by passing it their record class and names, and returns its
 * record as TVehicles.
 */
#include "roviradavorov/documents/DBTVehicles.h"

namespace haulforms {

IMPLEMENT_DYNAMIC(DBTVehicles, DBTFleetMaster)

DBTVehicles::DBTVehicles(CAbstractFormDoc* document)
    : DBTFleetMaster(RUNTIME_CLASS(haultables::TVehicles), document, "Automezzi", "vehicle",
                     "Vehicle") {}

haultables::TVehicles* DBTVehicles::GetVehicles() const {
    return dynamic_cast<haultables::TVehicles*>(GetRecord());
}

}  // namespace haulforms
