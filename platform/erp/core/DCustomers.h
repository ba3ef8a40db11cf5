/*
 * Declares the customer document together with the view, tab manager, tab dialogs and branches
 * grid that show it. The document owns the access path to the data: its getters are what the view
 * and the dialogs call when they build their links. The control numbers that tie those links to
 * the form are kept here as well, in one namespace.
 */
#pragma once
// The customer document ("ERP.CustomersSuppliers.Documents.Customers"): the customer, its
// sales options and its branches. Its view holds the tab manager "CTabberCustomers" with
// the options tab and the branches tab, whose grid is "CCustSuppBranchesEdit".
#include "erp/core/DBTCustSuppBranches.h"
#include "erp/core/DBTCustomerOptions.h"
#include "erp/core/DBTCustomers.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

// Only a pointer is held here, so a declaration is enough; code that casts or creates the link
// needs its full header.
class HKLSalesPeople;

namespace customers_ids {
// The numbers from 10300 to 10322 are all taken and are not in order of position: the price list
// has 10319 because 10315 to 10318 belong to the branches tab. A new control needs a number
// outside that range.
constexpr UINT IDD_CUSTOMERS = 10300;
constexpr UINT IDC_CUSTOMER = 10301, IDC_COMPANY_NAME = 10302, IDC_CITY = 10303,
               IDC_DISABLED = 10304;
constexpr UINT IDC_CUSTOMERS_TABS = 10310;
constexpr UINT IDD_CUSTOMER_OPTIONS = 10311;
constexpr UINT IDC_CATEGORY = 10312, IDC_SALESPERSON = 10313, IDC_NOTES = 10314,
               IDC_PRICE_LIST = 10319;
constexpr UINT IDD_BRANCHES = 10315;
constexpr UINT IDC_BRANCHES_GRID = 10316, IDC_BRANCH = 10317, IDC_BRANCH_COMPANY_NAME = 10318;
constexpr UINT IDC_OPENING_TIMES = 10305, IDC_VAT_NUMBER = 10306, IDC_FISCAL_CODE = 10307;
constexpr UINT IDC_BRANCH_DESCRIPTION = 10320, IDC_BRANCH_CITY = 10321,
               IDC_BRANCH_OPENING_TIMES = 10322;
}  // namespace customers_ids

inline constexpr const char* kCustomersNamespace =
    "Document.ERP.CustomersSuppliers.Documents.Customers";

// OnAttachData must have run before the getters are of use, since it attaches the blocks that they
// look up.
class DCustomers : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DCustomers)
public:
    DBTCustomers* GetCustomersDBT() const;
    // Null when the master is missing or is not a DBTCustomers.
    TCustSupp* GetCustomer() const;
    DBTCustomerOptions* GetCustomerOptionsDBT() const;
    DBTCustSuppBranches* GetBranchesDBT() const;
    // The salesperson's lookup: a typed salesperson must exist.
    HKLSalesPeople* GetSalesPeopleLink() const { return m_pHKLSalesPeople; }

protected:
    bool OnAttachData() override;

private:
    // Null until OnAttachData has attached the lookup.
    HKLSalesPeople* m_pHKLSalesPeople = nullptr;
};

class DCustomersView : public CMasterFormView {
    DECLARE_DYNCREATE(DCustomersView)
public:
    DCustomersView() : CMasterFormView("Customers", customers_ids::IDD_CUSTOMERS) {}
    void BuildDataControlLinks() override;
};

// Holds no data of its own; it only names the dialogs that make up the tabs.
class CTabberCustomers : public CTabManager {
    DECLARE_DYNCREATE(CTabberCustomers)
public:
    void Customize() override;
};

// Takes its fields from two records: the sales options and, for the notes, the customer.
class CCustomerOptionsTabDialog : public CTabDialog {
    DECLARE_DYNCREATE(CCustomerOptionsTabDialog)
public:
    CCustomerOptionsTabDialog()
        : CTabDialog("CustomerOptions", customers_ids::IDD_CUSTOMER_OPTIONS) {}
    void BuildDataControlLinks() override;
};

class CCustSuppBranchesTabDialog : public CTabDialog {
    DECLARE_DYNCREATE(CCustSuppBranchesTabDialog)
public:
    CCustSuppBranchesTabDialog() : CTabDialog("Branches", customers_ids::IDD_BRANCHES) {}
    void BuildDataControlLinks() override;
};

// Created through its runtime class by the branches tab, which passes it the rows to show.
class CCustSuppBranchesEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CCustSuppBranchesEdit)
public:
    void Customize() override;
};

}  // namespace erp
