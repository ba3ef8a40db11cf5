/*
 * Shows a supplier's branches as a grid fed by the document's block of branch rows.
 */
#include "erp/core/CSupplierBranchesTabDialog.h"

#include "erp/core/DCustomers.h"
#include "erp/core/DSuppliers.h"

namespace erp {

IMPLEMENT_DYNCREATE(CSupplierBranchesTabDialog, CTabDialog)

CSupplierBranchesTabDialog::CSupplierBranchesTabDialog()
    : CTabDialog("Branches", suppliers_ids::IDD_SUPPLIER_BRANCHES) {}

void CSupplierBranchesTabDialog::BuildDataControlLinks() {
    auto* document = dynamic_cast<DSuppliers*>(GetUiDocument());
    // Under another document, or before the branches block exists, the grid is left unlinked.
    if (!document || !document->GetBranchesDBT()) return;
    // The link takes the whole block of rows, not a single column.
    AddLink(suppliers_ids::IDC_SUPPLIER_BRANCHES_GRID, document->GetBranchesDBT(),
            RUNTIME_CLASS(CCustSuppBranchesEdit), nullptr, "CustSuppBranches");
}

}  // namespace erp
