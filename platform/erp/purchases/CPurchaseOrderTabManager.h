#pragma once
#include "tbgenlib/CTabManager.h"

namespace erp {

// The purchase orders' tabs: the host has none of its own; libraries add theirs.
class CPurchaseOrderTabManager : public CTabManager {
    DECLARE_DYNCREATE(CPurchaseOrderTabManager)
};

}  // namespace erp
