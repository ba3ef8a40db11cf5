#pragma once
#include "erp/items/CUnitsOfMeasureComboBox.h"
#include "tbgeneric/Export.h"

namespace cratesitemshooks {

// The units of the item of the association row being edited.
class TB_EXPORT CUnitsOfMeasureAssociationComboBox : public erp::CUnitsOfMeasureComboBox {
    DECLARE_DYNCREATE(CUnitsOfMeasureAssociationComboBox)
public:
    void OnFillListBox() override;
};

}  // namespace cratesitemshooks
