#pragma once
#include "roviradavorov/dbl/TDrivers.h"
#include "roviradavorov/documents/DBTFleetMaster.h"

namespace haulforms {

// The drivers ("Autisti"), by code.
class TB_EXPORT DBTDrivers : public DBTFleetMaster {
    DECLARE_DYNAMIC(DBTDrivers)
public:
    explicit DBTDrivers(CAbstractFormDoc* document);
    haultables::TDrivers* GetDrivers() const;
};

}  // namespace haulforms
