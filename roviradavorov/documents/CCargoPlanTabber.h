#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace haulforms {

// The cargo plan's tabs: the lines.
class TB_EXPORT CCargoPlanTabber : public CTabManager {
    DECLARE_DYNCREATE(CCargoPlanTabber)
public:
    void Customize() override;
};

}  // namespace haulforms
