#pragma once
#include <string>
#include <vector>

#include "tbgeneric/Export.h"
#include "tbgenlib/ParsedControls.h"

namespace hubbatches {

class BDResoClientiVuoti;

// The storages a customer's empties can be taken back into: the empties storage of the
// parameters, then the storages of the customer's branches.
class TB_EXPORT CStoragesComboBox : public CStrCombo {
    DECLARE_DYNCREATE(CStoragesComboBox)
public:
    static constexpr const char* kSeparator = "------------------";

    void OnFillListBox();
    const std::vector<std::string>& GetItems() const { return m_Items; }
    // Only a storage of the list (the separator is none).
    bool IsValidValue(const DataObj& value) override;
    BDResoClientiVuoti* GetDocument();

private:
    bool Contains(const std::string& storage) const;

    std::vector<std::string> m_Items;
};

}  // namespace hubbatches
