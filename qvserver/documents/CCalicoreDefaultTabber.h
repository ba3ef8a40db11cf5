#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace hubforms {

// The four tabs of the parameters: Principale, Cauzioni, Magazzino, Accessori.
class TB_EXPORT CCalicoreDefaultTabber : public CTabManager {
    DECLARE_DYNCREATE(CCalicoreDefaultTabber)
public:
    void Customize() override;
};

}  // namespace hubforms
