/*
 * Builds the customer document and the form that edits it. OnAttachData puts the customer block in
 * as master and hangs the options and branches blocks under it; the getters then find those blocks
 * again by class. The main view links its controls to the customer record and adds the tab
 * manager, which adds the two tab dialogs. Each dialog goes back to the same document for its
 * data, so view, tabs and grid share one set of records.
 */
#include "erp/core/DCustomers.h"

#include "erp/core/CDHostFind.h"
#include "erp/core/HKLSalesPeople.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

// The tab manager, the dialogs and the grid are named elsewhere only through RUNTIME_CLASS, so
// each class needs its macro pair and a default constructor to be created.
IMPLEMENT_DYNCREATE(DCustomers, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(DCustomersView, CMasterFormView)
IMPLEMENT_DYNCREATE(CTabberCustomers, CTabManager)
IMPLEMENT_DYNCREATE(CCustomerOptionsTabDialog, CTabDialog)
IMPLEMENT_DYNCREATE(CCustSuppBranchesTabDialog, CTabDialog)
IMPLEMENT_DYNCREATE(CCustSuppBranchesEdit, CBodyEdit)

bool DCustomers::OnAttachData() {
    SetFormTitle("Customers");
    // The master has to be attached first, because the next two blocks are attached to what
    // GetMaster returns.
    Attach(new DBTCustomers(this));
    GetMaster()->Attach(new DBTCustomerOptions(this));
    GetMaster()->Attach(new DBTCustSuppBranches(this));
    // The link is kept in a member so that the options tab can pass it to the salesperson control.
    m_pHKLSalesPeople =
        dynamic_cast<HKLSalesPeople*>(AttachHotLink(new HKLSalesPeople, "SalesPeople"));
    // Customers and suppliers are both TCustSupp records, so the finder is given the customer type
    // as a fixed value; the supplier document passes the same two columns with its own type.
    CDHostFind::AttachTo(*this, {"CustSupp", "CompanyName"},
                         {{"CustSuppType", static_cast<long long>(enums::CustSuppCustomer)}});
    return true;
}

// The cast gives null when there is no master or it is of another class, and GetCustomer passes
// that null on.
DBTCustomers* DCustomers::GetCustomersDBT() const {
    return dynamic_cast<DBTCustomers*>(GetMaster());
}

TCustSupp* DCustomers::GetCustomer() const {
    DBTCustomers* master = GetCustomersDBT();
    return master ? master->GetCustomer() : nullptr;
}

// Looks the block up by its runtime class, so no pointer to it has to be kept in the document.
DBTCustomerOptions* DCustomers::GetCustomerOptionsDBT() const {
    return dynamic_cast<DBTCustomerOptions*>(GetDBTObject(RUNTIME_CLASS(DBTCustomerOptions)));
}

DBTCustSuppBranches* DCustomers::GetBranchesDBT() const {
    return dynamic_cast<DBTCustSuppBranches*>(GetDBTObject(RUNTIME_CLASS(DBTCustSuppBranches)));
}

void DCustomersView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DCustomers*>(GetUiDocument());
    TCustSupp* customer = document ? document->GetCustomer() : nullptr;
    // Leaving here also skips the tab manager, so the tabs are added only when the customer record
    // is there.
    if (!customer) return;
    AddLink(customers_ids::IDC_CUSTOMER, "ERP_CustSupp_CustSupp", customer, &customer->CustSupp,
            RUNTIME_CLASS(CStrEdit));
    AddLink(customers_ids::IDC_COMPANY_NAME, "ERP_CustSupp_CompanyName", customer,
            &customer->CompanyName, RUNTIME_CLASS(CStrEdit));
    AddLink(customers_ids::IDC_CITY, "ERP_CustSupp_City", customer, &customer->City,
            RUNTIME_CLASS(CStrEdit));
    AddLink(customers_ids::IDC_OPENING_TIMES, "ERP_CustSupp_OpeningTimes", customer,
            &customer->OpeningTimes, RUNTIME_CLASS(CStrEdit));
    AddLink(customers_ids::IDC_VAT_NUMBER, "ERP_CustSupp_VATNumber", customer, &customer->VATNumber,
            RUNTIME_CLASS(CStrEdit));
    AddLink(customers_ids::IDC_FISCAL_CODE, "ERP_CustSupp_FiscalCode", customer,
            &customer->FiscalCode, RUNTIME_CLASS(CStrEdit));
    AddLink(customers_ids::IDC_DISABLED, "ERP_CustSupp_Disabled", customer, &customer->Disabled,
            RUNTIME_CLASS(CBoolButton));
    AddTabManager(customers_ids::IDC_CUSTOMERS_TABS, RUNTIME_CLASS(CTabberCustomers),
                  "CTabberCustomers");
}

void CTabberCustomers::Customize() {
    // The dialog ID given here is the one the dialog's own constructor passes to its base; change
    // both together.
    AddDialog(RUNTIME_CLASS(CCustomerOptionsTabDialog), customers_ids::IDD_CUSTOMER_OPTIONS);
    AddDialog(RUNTIME_CLASS(CCustSuppBranchesTabDialog), customers_ids::IDD_BRANCHES);
}

void CCustomerOptionsTabDialog::BuildDataControlLinks() {
    auto* document = dynamic_cast<DCustomers*>(GetUiDocument());
    if (!document) return;
    TCustSupp* customer = document->GetCustomer();
    TCustSuppCustomerOptions* options = document->GetCustomerOptionsDBT()->GetOptions();
    AddLink(customers_ids::IDC_CATEGORY, "ERP_CustSuppCustomerOptions_Category", options,
            &options->Category, RUNTIME_CLASS(CStrEdit));
    // The only control here with a lookup: the extra argument is the link that OnAttachData
    // stored.
    AddLink(customers_ids::IDC_SALESPERSON, "ERP_CustSuppCustomerOptions_Salesperson", options,
            &options->Salesperson, RUNTIME_CLASS(CStrEdit), document->GetSalesPeopleLink());
    AddLink(customers_ids::IDC_PRICE_LIST, "ERP_CustSuppCustomerOptions_PriceList", options,
            &options->PriceList, RUNTIME_CLASS(CStrEdit));
    // The notes are shown on the options tab but belong to the customer record, not to the options
    // record.
    AddLink(customers_ids::IDC_NOTES, "ERP_CustSupp_Notes", customer, &customer->Notes,
            RUNTIME_CLASS(CStrEdit));
}

void CCustSuppBranchesTabDialog::BuildDataControlLinks() {
    auto* document = dynamic_cast<DCustomers*>(GetUiDocument());
    if (!document) return;
    // The grid is handed the whole branches block instead of one record's field; its columns are
    // set up in CCustSuppBranchesEdit::Customize.
    AddLink(customers_ids::IDC_BRANCHES_GRID, document->GetBranchesDBT(),
            RUNTIME_CLASS(CCustSuppBranchesEdit), nullptr, "CustSuppBranches");
}

// Reads only its own rows and never asks for the document, so the grid works under any document
// that gives it a DBTCustSuppBranches block.
void CCustSuppBranchesEdit::Customize() {
    auto* branches = dynamic_cast<DBTCustSuppBranches*>(GetRows());
    // The columns are described by the fields of the block's prototype record, so they can be
    // defined without referring to a particular branch.
    TCustSuppBranches* branch = branches ? branches->GetPrototype() : nullptr;
    if (!branch) return;
    AddColumn("Branch", "Branch", 0, customers_ids::IDC_BRANCH, &branch->Branch,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("CompanyName", "Company name", 0, customers_ids::IDC_BRANCH_COMPANY_NAME,
              &branch->CompanyName, RUNTIME_CLASS(CStrEdit));
    AddColumn("Description", "Description", 0, customers_ids::IDC_BRANCH_DESCRIPTION,
              &branch->Description, RUNTIME_CLASS(CStrEdit));
    AddColumn("City", "City", 0, customers_ids::IDC_BRANCH_CITY, &branch->City,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("OpeningTimes", "Opening times", 0, customers_ids::IDC_BRANCH_OPENING_TIMES,
              &branch->OpeningTimes, RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
