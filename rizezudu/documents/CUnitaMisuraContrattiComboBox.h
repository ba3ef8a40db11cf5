#pragma once
// The unit-of-measure combo of a contract line: it lists the units of the current line's
// item (its base unit first), nothing without a current line.
#include <string>
#include <vector>

#include "tbgeneric/Export.h"
#include "tbgenlib/CParsedCtrl.h"

namespace lendforms {

class TB_EXPORT CUnitaMisuraContrattiComboBox : public CParsedCtrl {
    DECLARE_DYNCREATE(CUnitaMisuraContrattiComboBox)
public:
    CUnitaMisuraContrattiComboBox() : CParsedCtrl(DataType::String, true) {}
    std::vector<std::string> GetListItems() const;
};

}  // namespace lendforms
