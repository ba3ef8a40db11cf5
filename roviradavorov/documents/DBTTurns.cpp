/*
 * Sets up the shared code-table master for the turns' records; "VehicleTurn" serves as both its
 * name and code column.
 */
#include "roviradavorov/documents/DBTTurns.h"

namespace haulforms {

IMPLEMENT_DYNAMIC(DBTTurns, DBTFleetMaster)

DBTTurns::DBTTurns(CAbstractFormDoc* document)
    : DBTFleetMaster(RUNTIME_CLASS(haultables::TTurns), document, "VehicleTurn", "turn",
                     "VehicleTurn") {}

haultables::TTurns* DBTTurns::GetTurns() const {
    return dynamic_cast<haultables::TTurns*>(GetRecord());
}

}  // namespace haulforms
