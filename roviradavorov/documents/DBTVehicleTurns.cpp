/*
 * Gives a vehicle's turn rows their record class, table name and message text, leaves the row
 * handling to DBTVehicleLines, and narrows the generic records it returns to TVehicleTurns.
 */
#include "roviradavorov/documents/DBTVehicleTurns.h"

#include "tbgeneric/SourceStrings.h"

namespace haulforms {

IMPLEMENT_DYNAMIC(DBTVehicleTurns, DBTVehicleLines)

DBTVehicleTurns::DBTVehicleTurns(CAbstractFormDoc* document)
    : DBTVehicleLines(RUNTIME_CLASS(haultables::TVehicleTurns), document, "VehicleTurns",
                      _TB("Il Campo Line è obbligatorio")) {}

haultables::TVehicleTurns* DBTVehicleTurns::GetVehicleTurns(int row) const {
    // A record of another class, or no record, comes out as null, so callers must test the result.
    return dynamic_cast<haultables::TVehicleTurns*>(GetRow(row));
}

haultables::TVehicleTurns* DBTVehicleTurns::GetPrototype() const {
    return dynamic_cast<haultables::TVehicleTurns*>(GetRecord());
}

}  // namespace haulforms
