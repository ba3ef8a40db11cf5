#pragma once
#include <string>

#include "erp/core/TCustSupp.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Customers or suppliers by code or company name; opens the customer document.
class HKLCustSupp : public HotKeyLink {
    DECLARE_DYNCREATE(HKLCustSupp)
public:
    HKLCustSupp();
    // The item of enumeration 49 (0 customers, 1 suppliers), or a stored value of it.
    void SetSelCustSupp(int selection);
    // A stored value of enumeration 49 (3211264 customers, 3211265 suppliers).
    void SetSelCustSupp(const DataEnum& custSuppType) { m_Selection = custSuppType; }
    const DataEnum& GetSelCustSupp() const { return m_Selection; }

    TCustSupp* GetRecord() const;
    DataObj* GetDataObj() const override;
    // The code and the company name.
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;

private:
    DataEnum m_Selection{enums::CustSuppCustomer};
};

}  // namespace erp
