#pragma once
#include "erp/inventory/TInventoryReasons.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Inventory reasons by code or description; opens the reasons document.
class HKLInventoryReasons : public HotKeyLink {
    DECLARE_DYNCREATE(HKLInventoryReasons)
public:
    HKLInventoryReasons();

    TInventoryReasons* GetRecord() const;
    DataObj* GetDataObj() const override;
    // The code and the description.
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace erp
