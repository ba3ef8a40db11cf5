#pragma once
#include "tbgenlib/CTabManager.h"

namespace erp {

// The tabs of a purchase document's window: the lines, then a host tab.
class CPurchaseDocTabManager : public CTabManager {
    DECLARE_DYNCREATE(CPurchaseDocTabManager)
public:
    void Customize() override;
};

}  // namespace erp
