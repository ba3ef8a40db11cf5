// The host's core tables and lookups: entered when the host loads the library.
#include "erp/core/CAccountingTemplatesView.h"
#include "erp/core/CChartOfAccountsView.h"
#include "erp/core/CCompanyFiscalYearsView.h"
#include "erp/core/CCustomerCategoriesView.h"
#include "erp/core/CPaymentTermsView.h"
#include "erp/core/CSalesPeopleView.h"
#include "erp/core/CompanyFiscalCalendar.h"
#include "erp/core/DAccountingTemplates.h"
#include "erp/core/DChartOfAccounts.h"
#include "erp/core/DCompany.h"
#include "erp/core/DCompanyFiscalYears.h"
#include "erp/core/DCompanyView.h"
#include "erp/core/DCustomerCategories.h"
#include "erp/core/DCustomers.h"
#include "erp/core/DPaymentTerms.h"
#include "erp/core/DSalesPeople.h"
#include "erp/core/DStorages.h"
#include "erp/core/DStoragesView.h"
#include "erp/core/DSuppliers.h"
#include "erp/core/DSuppliersView.h"
#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HKLChartOfAccountsByAccountType.h"
#include "erp/core/HKLCompanyFiscalYears.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLCustSuppBranches.h"
#include "erp/core/HKLCustomerCtg.h"
#include "erp/core/HKLIntraTaxJournals.h"
#include "erp/core/HKLPaymentTerms.h"
#include "erp/core/HKLSalesPeople.h"
#include "erp/core/HKLStorages.h"
#include "erp/core/HKLTaxJournals.h"
#include "erp/core/HostDataFiles.h"
#include "erp/core/HostRanges.h"
#include "erp/core/RecordKinds.h"
#include "erp/core/RegisterHostTables.h"
#include "erp/core/RegisterHostTemplates.h"
#include "erp/core/TAccountingTemplates.h"
#include "erp/core/TChartOfAccounts.h"
#include "erp/core/TCompany.h"
#include "erp/core/TCompanyFiscalYears.h"
#include "erp/core/TCurrencyFixings.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/core/TCustSuppSupplierOptions.h"
#include "erp/core/TCustomerCategories.h"
#include "erp/core/TPaymentTerms.h"
#include "erp/core/TSalesPeople.h"
#include "erp/core/TStorages.h"
#include "erp/core/TTaxJournals.h"
#include "tbgenlib/DataFileItems.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()

namespace erp::core {

namespace {
// The company's states (countries), by their ISO code, as the XML combos list them.
const DataFileItemsRegistrar kStates(
    kStatesDataFile,
    {{"AT", "Austria"},       {"BE", "Belgio"},      {"CH", "Svizzera"},    {"DE", "Germania"},
     {"DK", "Danimarca"},     {"ES", "Spagna"},      {"FR", "Francia"},     {"GB", "Regno Unito"},
     {"GR", "Grecia"},        {"HR", "Croazia"},     {"HU", "Ungheria"},    {"IE", "Irlanda"},
     {"IT", "Italia"},        {"LU", "Lussemburgo"}, {"NL", "Paesi Bassi"}, {"PL", "Polonia"},
     {"PT", "Portogallo"},    {"RO", "Romania"},     {"SI", "Slovenia"},    {"SK", "Slovacchia"},
     {"US", "Stati Uniti"},   {"AR", "Argentina"},   {"AU", "Australia"},   {"CL", "Cile"},
     {"NZ", "Nuova Zelanda"}, {"ZA", "Sudafrica"}});
}  // namespace

// Declares to the host what this library brings: tables, documents with their windows, and
// lookups. The overrides keep no state; they pass fixed lists to shared helpers, so a new table,
// document or lookup is added to the list in the matching method, along with its header above.
class AddOnInterface : public AddOnInterfaceObj {
public:
    // Registers fourteen tables and then sets the fiscal calendar from one of them. The order
    // matters, because the calendar is read with a query on the fiscal years' table over this same
    // connection.
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        // The record classes are template arguments, so the list is fixed at compile time. The
        // references and ranges of the core tables are passed in the same call.
        const bool ok = RegisterHostTables<TCustSuppBranches, TCustSuppSupplierOptions, TCustSupp,
                                           TCustSuppCustomerOptions, TStorages, TSalesPeople,
                                           TCompanyFiscalYears, TChartOfAccounts, TCompany,
                                           TCurrencyFixings, TPaymentTerms, TAccountingTemplates,
                                           TCustomerCategories, TTaxJournals>(
            connection, text, library, kinds::CoreReferences(), kinds::CoreRanges());
        // The company opens: its fiscal years give the fiscal calendar. A new company has
        // none yet and works by calendar years.
        if (ok) CompanyFiscalCalendar::Load(connection);
        // Load's own result is not used: a company without a usable fiscal year still counts as
        // registered.
        return ok;
    }
    // Registers ten documents, each with the view that shows it. Classes are passed, not objects,
    // so no document is built here. The compiler does not check that a view suits its document:
    // the views look for their document or record with a dynamic cast, and a wrong pair would show
    // a form whose controls are linked to nothing.
    void AOI_RegisterTemplates(unsigned, CTBNamespace*) override {
        RegisterHostTemplates(this, RUNTIME_CLASS(DCustomers), RUNTIME_CLASS(DCustomersView),
                              kCustomersNamespace, "CustomersSuppliers");
        RegisterHostTemplates(this, RUNTIME_CLASS(DSuppliers), RUNTIME_CLASS(DSuppliersView),
                              kSuppliersNamespace, "CustomersSuppliers");
        RegisterHostTemplates(this, RUNTIME_CLASS(DStorages), RUNTIME_CLASS(DStoragesView),
                              kStoragesNamespace, "Inventory");
        // CSalesPeopleView casts to DSalesPeople itself, so it cannot be reused for another
        // document.
        RegisterHostTemplates(this, RUNTIME_CLASS(DSalesPeople), RUNTIME_CLASS(CSalesPeopleView),
                              kSalesPeopleNamespace, "SalesPeople");
        RegisterHostTemplates(this, RUNTIME_CLASS(DCompany), RUNTIME_CLASS(DCompanyView),
                              kCompanyNamespace, "Company");
        // This view adds no links of its own: its two boxes show whichever two columns the
        // document's record binds first.
        RegisterHostTemplates(this, RUNTIME_CLASS(DPaymentTerms), RUNTIME_CLASS(CPaymentTermsView),
                              kPaymentTermsNamespace, "Accounting");
        // Shares its base class with the payment terms form, yet has its own dialog number, which
        // keeps controls 10551 and 10552 apart from 10541 and 10542.
        RegisterHostTemplates(this, RUNTIME_CLASS(DCustomerCategories),
                              RUNTIME_CLASS(CCustomerCategoriesView), kCustomerCategoriesNamespace,
                              "CustomersSuppliers");
        // Here the view depends on the master record rather than on the document's class: type and
        // disabled are linked just when that record is a TChartOfAccounts.
        RegisterHostTemplates(this, RUNTIME_CLASS(DChartOfAccounts),
                              RUNTIME_CLASS(CChartOfAccountsView), kChartOfAccountsNamespace,
                              "Accounting");
        // The records edited here are of the class from which CompanyFiscalCalendar derives the
        // calendar, so a year's dates and number decide whether it can serve as one.
        RegisterHostTemplates(this, RUNTIME_CLASS(DCompanyFiscalYears),
                              RUNTIME_CLASS(CCompanyFiscalYearsView), kFiscalYearsNamespace,
                              "Company");
        // The document attaches TAccountingTemplates, the record class the view needs to link the
        // second account.
        RegisterHostTemplates(this, RUNTIME_CLASS(DAccountingTemplates),
                              RUNTIME_CLASS(CAccountingTemplatesView),
                              kAccountingTemplatesNamespace, "Accounting");
    }
    // Declares eleven lookups by name. The names are plain text, so the compiler does not notice
    // when one is changed here but not where it is used.
    void AOI_RegisterHotLinks(CTBNamespace& library) override {
        // A name is that of its class without the HKL prefix: HKLCustomerCtg goes in as
        // CustomerCtg. Tax journals have two lookups, each with a class of its own.
        DeclareHotLinks(
            *this, library,
            {
                {"CustSupp", RUNTIME_CLASS(HKLCustSupp)},
                {"CustSuppBranches", RUNTIME_CLASS(HKLCustSuppBranches)},
                {"Storages", RUNTIME_CLASS(HKLStorages)},
                {"SalesPeople", RUNTIME_CLASS(HKLSalesPeople)},
                {"CompanyFiscalYears", RUNTIME_CLASS(HKLCompanyFiscalYears)},
                {"ChartOfAccountsByAccountType", RUNTIME_CLASS(HKLChartOfAccountsByAccountType)},
                {"PaymentTerms", RUNTIME_CLASS(HKLPaymentTerms)},
                {"CustomerCtg", RUNTIME_CLASS(HKLCustomerCtg)},
                {"TaxJournals", RUNTIME_CLASS(HKLTaxJournals)},
                {"IntraTaxJournals", RUNTIME_CLASS(HKLIntraTaxJournals)},
                {"AccountingTemplatesByTaxSign", RUNTIME_CLASS(HKLAccountingTemplatesByTaxSign)},
            });
    }
    // The release of the host schema; fixes to its keys raise the revision of the sql/ files.
    int AOI_DatabaseRelease() override { return 1; }
};

}  // namespace erp::core

// Stands outside the namespaces, hence the class's fully qualified name.
TB_ADDON_INTERFACE(erp::core::AddOnInterface)
