#pragma once
#include "tbgenlib/CTabManager.h"

namespace erp {

// The inventory reason's tabs: the host has none of its own; libraries add theirs.
class CPhaseAndActionTabManager : public CTabManager {
    DECLARE_DYNCREATE(CPhaseAndActionTabManager)
};

}  // namespace erp
