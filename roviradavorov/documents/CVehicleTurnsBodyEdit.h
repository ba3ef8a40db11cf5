#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace haulforms {

// The grid of the turns the vehicle serves.
class TB_EXPORT CVehicleTurnsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CVehicleTurnsBodyEdit)
public:
    CVehicleTurnsBodyEdit() : CBodyEdit("VehicleTurns") {}
    void Customize() override;
};

}  // namespace haulforms
