#pragma once
#include "tbgenlib/CTabManager.h"

namespace erp {

// The supplier document's tabs: the host has none of its own; libraries add theirs.
class CTabberSuppliers : public CTabManager {
    DECLARE_DYNCREATE(CTabberSuppliers)
};

}  // namespace erp
