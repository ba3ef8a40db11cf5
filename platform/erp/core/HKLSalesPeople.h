#pragma once
#include <string>

#include "erp/core/TSalesPeople.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Salespeople by code or by name; those no longer in use are left out of the searches.
class HKLSalesPeople : public HotKeyLink {
    DECLARE_DYNCREATE(HKLSalesPeople)
public:
    HKLSalesPeople();
    TSalesPeople* GetRecord() const;
    DataObj* GetDataObj() const override;
    // The code and the name.
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace erp
