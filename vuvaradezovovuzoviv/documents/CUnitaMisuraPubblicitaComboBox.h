#pragma once
#include "erp/items/CUnitsOfMeasureComboBox.h"
#include "tbgeneric/Export.h"

namespace pactforms {

// The units of the item of the movement's current line, its base unit first; nothing without
// a current line or without an item on it.
class TB_EXPORT CUnitaMisuraPubblicitaComboBox : public erp::CUnitsOfMeasureComboBox {
    DECLARE_DYNCREATE(CUnitaMisuraPubblicitaComboBox)
public:
    void OnFillListBox() override;
};

}  // namespace pactforms
