#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace lendforms {

// The contract's tab of lines.
class TB_EXPORT CContrattiTabber : public CTabManager {
    DECLARE_DYNCREATE(CContrattiTabber)
public:
    void Customize() override;
};

}  // namespace lendforms
