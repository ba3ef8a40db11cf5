#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace lendforms {

// The branch's tabs: movements, interventions, closing periods, products.
class TB_EXPORT CImpiantiSedeTabber : public CTabManager {
    DECLARE_DYNCREATE(CImpiantiSedeTabber)
public:
    void Customize() override;
};

}  // namespace lendforms
