#pragma once
#include "roviradavorov/dbl/TVehicles.h"
#include "roviradavorov/documents/DBTFleetMaster.h"

namespace haulforms {

// The vehicles ("Automezzi"), by code.
class TB_EXPORT DBTVehicles : public DBTFleetMaster {
    DECLARE_DYNAMIC(DBTVehicles)
public:
    explicit DBTVehicles(CAbstractFormDoc* document);
    haultables::TVehicles* GetVehicles() const;
};

}  // namespace haulforms
