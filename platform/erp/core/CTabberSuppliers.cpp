/*
 * Puts the branches tab into the supplier document, pairing the dialog's class with its dialog
 * number.
 */
#include "erp/core/CTabberSuppliers.h"

#include "erp/core/CSupplierBranchesTabDialog.h"
#include "erp/core/DSuppliers.h"

namespace erp {

IMPLEMENT_DYNCREATE(CTabberSuppliers, CTabManager)

void CTabberSuppliers::Customize() {
    AddDialog(RUNTIME_CLASS(CSupplierBranchesTabDialog), suppliers_ids::IDD_SUPPLIER_BRANCHES);
}

}  // namespace erp
