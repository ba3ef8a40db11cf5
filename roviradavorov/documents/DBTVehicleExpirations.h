/*
 * Adds typed access to a vehicle's expiry rows, while the query, the keys and the numbering come
 * from the base class.
 */
#pragma once
#include "roviradavorov/dbl/TVehicleExpirations.h"
#include "roviradavorov/documents/DBTVehicleLines.h"

namespace haulforms {

// The vehicle's expiries ("ScadenzeMezzi").
class TB_EXPORT DBTVehicleExpirations : public DBTVehicleLines {
    DECLARE_DYNAMIC(DBTVehicleExpirations)
public:
    explicit DBTVehicleExpirations(CAbstractFormDoc* document);
    haultables::TVehicleExpirations* GetVehicleExpirations(int row) const;
    haultables::TVehicleExpirations* GetPrototype() const;
};

}  // namespace haulforms
