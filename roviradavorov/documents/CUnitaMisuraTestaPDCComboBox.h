#pragma once
// A unit-of-measure combo for the cargo plan: while the plan's lines have a current row, it
// lists the units of that row's item, its base unit first, then its comparable units; a unit
// the list does not offer is refused.
#include <string>
#include <vector>

#include "tbgeneric/Export.h"
#include "tbgenlib/CParsedCtrl.h"

namespace haulforms {

class TB_EXPORT CUnitaMisuraTestaPDCComboBox : public CParsedCtrl {
    DECLARE_DYNCREATE(CUnitaMisuraTestaPDCComboBox)
public:
    CUnitaMisuraTestaPDCComboBox() : CParsedCtrl(DataType::String, true) {}

    // Empty without a current row or an item.
    std::vector<std::string> GetListItems();
    bool IsValidValue(const DataObj& value) override;
};

}  // namespace haulforms
