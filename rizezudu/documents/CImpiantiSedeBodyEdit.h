#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace lendforms {

// The grid of a branch's loan movements.
class TB_EXPORT CImpiantiSedeBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CImpiantiSedeBodyEdit)
public:
    CImpiantiSedeBodyEdit() : CBodyEdit("ImpiantiSede") {}
    void Customize() override;
};

}  // namespace lendforms
