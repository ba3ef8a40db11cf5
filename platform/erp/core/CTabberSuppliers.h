#pragma once
#include "tbgenlib/CTabManager.h"

namespace erp {

// The supplier document's tabs: the host's branches first; libraries add theirs after it.
class CTabberSuppliers : public CTabManager {
    DECLARE_DYNCREATE(CTabberSuppliers)
public:
    void Customize() override;
};

}  // namespace erp
