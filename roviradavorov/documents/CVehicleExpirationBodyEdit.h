#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace haulforms {

// The grid of the vehicle's expiries.
class TB_EXPORT CVehicleExpirationBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CVehicleExpirationBodyEdit)
public:
    CVehicleExpirationBodyEdit() : CBodyEdit("ExpirationBodyEdit") {}
    void Customize() override;
};

}  // namespace haulforms
