#pragma once
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/WinDefs.h"

namespace erp {

namespace purchases_ids {
constexpr UINT IDC_PD_TABS = 10706;
}

// The purchase documents' tabs: the host has none of its own; libraries add theirs.
class CPurchaseDocTabManager : public CTabManager {
    DECLARE_DYNCREATE(CPurchaseDocTabManager)
};

}  // namespace erp
