#pragma once
#include <string>

#include "erp/sales/TSaleAreas.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Sales areas by code or by description.
class HKLSaleAreas : public HotKeyLink {
    DECLARE_DYNCREATE(HKLSaleAreas)
public:
    HKLSaleAreas();
    TSaleAreas* GetRecord() const;
    DataObj* GetDataObj() const override;
    // The code and the description.
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace erp
