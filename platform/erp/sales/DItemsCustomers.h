#pragma once
// The item-customer document ("ERP.Items.Documents.ItemsCustomers"): the conditions of one
// item for one customer, its usual price and discount. Its view holds the tab manager 10462
// "CItemCustomersTabManager", to which libraries add their tabs, with the conditions tab
// first. It lives with the sales documents, whose discount formulas it checks.
#include "erp/sales/DBTItemsCustomers.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class HKLCustSupp;
class HKLItems;

namespace items_customers_ids {
constexpr UINT IDD_ITEMS_CUSTOMERS = 10470;
constexpr UINT IDC_ITEM = 10471, IDC_CUSTOMER = 10472;
constexpr UINT IDC_ITEMS_CUSTOMERS_TABS = 10462;
constexpr UINT IDD_CONDITIONS = 10473;
constexpr UINT IDC_PRICE = 10474, IDC_DISCOUNT_FORMULA = 10475;
}  // namespace items_customers_ids

inline constexpr const char* kItemsCustomersNamespace =
    "Document.ERP.Items.Documents.ItemsCustomers";

class DItemsCustomers : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DItemsCustomers)
public:
    DBTItemsCustomers* GetItemsCustomersDBT() const {
        return dynamic_cast<DBTItemsCustomers*>(GetMaster());
    }
    TItemCustomers* GetItemCustomers() const;
    // A typed item or customer must exist.
    HKLItems* GetItemLink() const { return m_pHKLItems; }
    HKLCustSupp* GetCustomerLink() const { return m_pHKLCustomers; }

protected:
    bool OnAttachData() override;

private:
    HKLItems* m_pHKLItems = nullptr;
    HKLCustSupp* m_pHKLCustomers = nullptr;
};

}  // namespace erp
