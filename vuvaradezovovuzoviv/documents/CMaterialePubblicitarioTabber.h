#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace pactforms {

// The movement's one tab, "Movimenti".
class TB_EXPORT CMaterialePubblicitarioTabber : public CTabManager {
    DECLARE_DYNCREATE(CMaterialePubblicitarioTabber)
public:
    void Customize() override;
};

}  // namespace pactforms
