#pragma once
#include <string>

#include "erp/core/TCustSuppBranches.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// The branches of one customer or supplier; opens the customer document. Without an owner
// set it finds nothing.
class HKLCustSuppBranches : public HotKeyLink {
    DECLARE_DYNCREATE(HKLCustSuppBranches)
public:
    HKLCustSuppBranches();
    void SetCustSupp(const DataEnum& custSuppType, const DataStr& custSupp) {
        m_CustSuppType = custSuppType;
        m_CustSupp = custSupp;
    }

    TCustSuppBranches* GetRecord() const;
    DataObj* GetDataObj() const override;
    // The branch and its company name.
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;

private:
    DataEnum m_CustSuppType{enums::CustSuppCustomer};
    DataStr m_CustSupp;
};

}  // namespace erp
