#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace pactforms {

// The category's one tab, "Fasce".
class TB_EXPORT CAdvCategoryTabber : public CTabManager {
    DECLARE_DYNCREATE(CAdvCategoryTabber)
public:
    void Customize() override;
};

}  // namespace pactforms
