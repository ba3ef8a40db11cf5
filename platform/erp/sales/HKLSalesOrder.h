#pragma once
#include <string>

#include "erp/sales/TSalesOrder.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Every sale order by its number, fulfilled or not. A typed number finds the latest order of
// that number (numbers restart every fiscal year).
class HKLSalesOrder : public HotKeyLink {
    DECLARE_DYNCREATE(HKLSalesOrder)
public:
    HKLSalesOrder();
    TSalesOrder* GetRecord() const;
    DataObj* GetDataObj() const override;
    // The number, the date and the customer.
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace erp
