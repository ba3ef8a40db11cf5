#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace lendforms {

// The grid of a branch's interventions; the number of each is hidden until the user shows it.
class TB_EXPORT CInterventiSedeBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CInterventiSedeBodyEdit)
public:
    CInterventiSedeBodyEdit() : CBodyEdit("InterventiSede") {}
    void Customize() override;
};

}  // namespace lendforms
