#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace haulforms {

// The vehicle's tabs: expiries, picture, turns.
class TB_EXPORT CVehiclesTabber : public CTabManager {
    DECLARE_DYNCREATE(CVehiclesTabber)
public:
    void Customize() override;
};

}  // namespace haulforms
