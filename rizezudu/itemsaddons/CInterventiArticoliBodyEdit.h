#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace lenditemshooks {

// The rows of an item's intervention plan.
class CInterventiArticoliBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CInterventiArticoliBodyEdit)
public:
    CInterventiArticoliBodyEdit() : CBodyEdit("DocVuoti") {}

    void Customize() override;
};

}  // namespace lenditemshooks
