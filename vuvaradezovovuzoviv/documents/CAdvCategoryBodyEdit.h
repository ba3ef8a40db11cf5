#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace pactforms {

// The grid of a category's bands.
class TB_EXPORT CAdvCategoryBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CAdvCategoryBodyEdit)
public:
    CAdvCategoryBodyEdit() : CBodyEdit("CategoriaPubblicitaQta") {}
    void Customize() override;
};

}  // namespace pactforms
