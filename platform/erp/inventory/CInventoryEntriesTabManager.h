#pragma once
#include "tbgenlib/CTabManager.h"

namespace erp {

// The tabs of the entry's window; libraries add theirs to it by this class name.
class CInventoryEntriesTabManager : public CTabManager {
    DECLARE_DYNCREATE(CInventoryEntriesTabManager)
public:
    void Customize() override;
};

}  // namespace erp
