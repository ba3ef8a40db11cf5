#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace pactforms {

// The grid of a movement's lines.
class TB_EXPORT CMaterialePubblicitarioBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CMaterialePubblicitarioBodyEdit)
public:
    CMaterialePubblicitarioBodyEdit() : CBodyEdit("MaterialePubblicitarioRighe") {}
    void Customize() override;
};

}  // namespace pactforms
