#pragma once
#include "tbgenlib/CTabManager.h"

namespace erp {

// The storage document's tabs: the host has none of its own; libraries add theirs.
class CStoragesTabManager : public CTabManager {
    DECLARE_DYNCREATE(CStoragesTabManager)
};

}  // namespace erp
