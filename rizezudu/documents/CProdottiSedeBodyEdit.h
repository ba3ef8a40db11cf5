#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace lendforms {

// The grid of the products of a branch's plants.
class TB_EXPORT CProdottiSedeBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CProdottiSedeBodyEdit)
public:
    CProdottiSedeBodyEdit() : CBodyEdit("ProdottiSede") {}
    void Customize() override;
};

}  // namespace lendforms
