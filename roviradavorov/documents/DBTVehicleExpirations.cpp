/*
 * Supplies the shared vehicle-row logic with the expiries' record class and the error text for a
 * row without Line.
 */
#include "roviradavorov/documents/DBTVehicleExpirations.h"

#include "tbgeneric/SourceStrings.h"

namespace haulforms {

IMPLEMENT_DYNAMIC(DBTVehicleExpirations, DBTVehicleLines)

DBTVehicleExpirations::DBTVehicleExpirations(CAbstractFormDoc* document)
    : DBTVehicleLines(RUNTIME_CLASS(haultables::TVehicleExpirations), document, "ScadenzeMezzi",
                      _TB("Il Campo line è obbligatorio")) {}

haultables::TVehicleExpirations* DBTVehicleExpirations::GetVehicleExpirations(int row) const {
    return dynamic_cast<haultables::TVehicleExpirations*>(GetRow(row));
}

// Casts the record the base class defines its query on, not a loaded row.
haultables::TVehicleExpirations* DBTVehicleExpirations::GetPrototype() const {
    return dynamic_cast<haultables::TVehicleExpirations*>(GetRecord());
}

}  // namespace haulforms
