#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace lendforms {

// The grid of a contract's lines.
class TB_EXPORT CContrattiDetailBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CContrattiDetailBodyEdit)
public:
    CContrattiDetailBodyEdit() : CBodyEdit("ContrattiDetail") {}
    void Customize() override;
};

}  // namespace lendforms
