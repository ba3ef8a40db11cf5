#pragma once
#include "roviradavorov/dbl/TExpirations.h"
#include "roviradavorov/documents/DBTFleetMaster.h"

namespace haulforms {

// The expiry types ("Scadenze"), by code.
class TB_EXPORT DBTExpirations : public DBTFleetMaster {
    DECLARE_DYNAMIC(DBTExpirations)
public:
    explicit DBTExpirations(CAbstractFormDoc* document);
    haultables::TExpirations* GetExpirations() const;
};

}  // namespace haulforms
