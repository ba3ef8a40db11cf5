#pragma once
// The supplier document ("ERP.CustomersSuppliers.Documents.Suppliers"), the customer
// document's variant for suppliers: the supplier's code, company name, city, notes and
// whether it is still in use, its purchase options (a one-row block the libraries' extra
// columns of the options live in) and its branches (the tab manager "CTabberSuppliers" holds
// their tab, whose grid is the customers' "CCustSuppBranchesEdit"). It has no sales options.
#include "erp/core/DBTSupplierOptions.h"
#include "erp/core/DBTSuppliers.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class DBTCustSuppBranches;

namespace suppliers_ids {
constexpr UINT IDD_SUPPLIERS = 10520;
constexpr UINT IDC_SUPPLIER = 10521, IDC_COMPANY_NAME = 10522, IDC_CITY = 10523,
               IDC_DISABLED = 10524, IDC_NOTES = 10525, IDC_VAT_NUMBER = 10526,
               IDC_FISCAL_CODE = 10527, IDC_SUPPLIERS_TABS = 10528;
// The supplier's nationality class (enumeration 118: 118:1 inside the European Union).
constexpr UINT IDC_NATIONALITY_CLASS = 10529;
constexpr UINT IDD_SUPPLIER_BRANCHES = 10545, IDC_SUPPLIER_BRANCHES_GRID = 10546;
}  // namespace suppliers_ids

inline constexpr const char* kSuppliersNamespace =
    "Document.ERP.CustomersSuppliers.Documents.Suppliers";

class DSuppliers : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DSuppliers)
public:
    DBTSuppliers* GetSuppliersDBT() const { return dynamic_cast<DBTSuppliers*>(GetMaster()); }
    TCustSupp* GetSupplier() const;
    DBTSupplierOptions* GetSupplierOptionsDBT() const;
    DBTCustSuppBranches* GetBranchesDBT() const;

protected:
    bool OnAttachData() override;
    // A new record is a supplier from the start, for whoever reads it before the save.
    bool OnPrepareAuxData() override;
};

}  // namespace erp
