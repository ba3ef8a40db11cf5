#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace haulforms {

// The grid of the cargo plan's lines: order number and position are typed, the rest shown.
class TB_EXPORT CCargoPlanBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CCargoPlanBodyEdit)
public:
    CCargoPlanBodyEdit() : CBodyEdit("CargoPlan") {}
    void Customize() override;
};

}  // namespace haulforms
