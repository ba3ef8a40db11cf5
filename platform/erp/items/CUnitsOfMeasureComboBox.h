#pragma once
// A combo of the units of measure of one item: its base unit, then its comparable units. The
// list is filled when it is asked for (OnFillListBox), for the item and base unit given; a
// derived combo finds them where its form keeps them. A unit the list does not offer is
// refused, unless the list is empty (no item given yet).
#include <string>
#include <vector>

#include "tbgeneric/DataStr.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

class CUnitsOfMeasureComboBox : public CParsedCtrl {
    DECLARE_DYNCREATE(CUnitsOfMeasureComboBox)
public:
    CUnitsOfMeasureComboBox() : CParsedCtrl(DataType::String, true) {}

    void SetItem(const DataStr& item) { m_Item = item; }
    void SetBaseUoM(const DataStr& baseUoM) { m_BaseUoM = baseUoM; }
    virtual void OnFillListBox();
    const std::vector<std::string>& GetListItems() const { return m_Items; }
    bool IsValidValue(const DataObj& value) override;

private:
    DataStr m_Item;
    DataStr m_BaseUoM;
    std::vector<std::string> m_Items;
};

}  // namespace erp
