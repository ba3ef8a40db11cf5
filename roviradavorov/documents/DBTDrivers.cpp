/*
 * Sets up the shared code-table master for the drivers' records, with "Driver" as the code column.
 */
#include "roviradavorov/documents/DBTDrivers.h"

namespace haulforms {

IMPLEMENT_DYNAMIC(DBTDrivers, DBTFleetMaster)

DBTDrivers::DBTDrivers(CAbstractFormDoc* document)
    : DBTFleetMaster(RUNTIME_CLASS(haultables::TDrivers), document, "Autisti", "driver", "Driver") {
}

haultables::TDrivers* DBTDrivers::GetDrivers() const {
    return dynamic_cast<haultables::TDrivers*>(GetRecord());
}

}  // namespace haulforms
