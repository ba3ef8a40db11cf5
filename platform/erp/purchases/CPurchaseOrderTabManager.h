#pragma once
#include "tbgenlib/CTabManager.h"

namespace erp {

// The purchase order's tabs: the host's lines tab 5416; libraries add theirs by the class
// name "CPurchaseOrderTabManager".
class CPurchaseOrderTabManager : public CTabManager {
    DECLARE_DYNCREATE(CPurchaseOrderTabManager)
public:
    void Customize() override;
};

}  // namespace erp
