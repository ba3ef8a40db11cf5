#pragma once
#include "roviradavorov/dbl/TTurns.h"
#include "roviradavorov/documents/DBTFleetMaster.h"

namespace haulforms {

// The delivery turns ("VehicleTurn"), by code.
class TB_EXPORT DBTTurns : public DBTFleetMaster {
    DECLARE_DYNAMIC(DBTTurns)
public:
    explicit DBTTurns(CAbstractFormDoc* document);
    haultables::TTurns* GetTurns() const;
};

}  // namespace haulforms
