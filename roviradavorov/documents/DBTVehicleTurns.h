/*
 * Declares the turn rows of a vehicle as a thin typed layer over DBTVehicleLines, adding a
 * constructor and typed getters but no row handling.
 */
#pragma once
#include "roviradavorov/dbl/TVehicleTurns.h"
#include "roviradavorov/documents/DBTVehicleLines.h"

namespace haulforms {

// The vehicle's turns ("VehicleTurns").
class TB_EXPORT DBTVehicleTurns : public DBTVehicleLines {
    DECLARE_DYNAMIC(DBTVehicleTurns)
public:
    explicit DBTVehicleTurns(CAbstractFormDoc* document);
    haultables::TVehicleTurns* GetVehicleTurns(int row) const;
    haultables::TVehicleTurns* GetPrototype() const;
};

}  // namespace haulforms
