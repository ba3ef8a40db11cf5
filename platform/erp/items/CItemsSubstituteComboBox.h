#pragma once
// The host's item combo: an item code typed or chosen from the list of its lookup (the
// items a search by the typed code finds, the lookup's own filters included).
#include <string>
#include <vector>

#include "tbgenlib/CParsedCtrl.h"

namespace erp {

class CItemsSubstituteComboBox : public CParsedCtrl {
    DECLARE_DYNCREATE(CItemsSubstituteComboBox)
public:
    CItemsSubstituteComboBox() : CParsedCtrl(DataType::String, true) {}
    // The codes the list offers for what the control holds now; none without a lookup.
    std::vector<std::string> GetListItems() const;
};

}  // namespace erp
