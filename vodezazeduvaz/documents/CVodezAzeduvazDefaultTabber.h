#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace cratesforms {

// "Principale", "Cauzioni/Accisa" and "Magazzino", in this order.
class TB_EXPORT CVodezAzeduvazDefaultTabber : public CTabManager {
    DECLARE_DYNCREATE(CVodezAzeduvazDefaultTabber)
public:
    void Customize() override;
};

}  // namespace cratesforms
