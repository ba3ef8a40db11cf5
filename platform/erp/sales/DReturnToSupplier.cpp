/*
 * Turns the sales document into one whose counterpart is a supplier, and tells from the header's
 * two reasons which stock movements are due.
 */
#include "erp/sales/DReturnToSupplier.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/sales/TSaleDoc.h"

namespace erp {

IMPLEMENT_DYNCREATE(DReturnToSupplier, DSaleDoc)

bool DReturnToSupplier::OnAttachData() {
    // The base attaches the lookup used below, so it has to run first.
    if (!DSaleDoc::OnAttachData()) return false;
    // Its counterpart is looked up among the suppliers.
    if (HKLCustSupp* lookup = GetHKLCustSupp())
        lookup->SetSelCustSupp(DataEnum(enums::CustSuppSupplier));
    AddButton(ids::ReturnToSupplierRecalculation, "SaleDoc", "Ricalcolo");
    return true;
}

bool DReturnToSupplier::IsInventoryToBeDone() const {
    const TSaleDoc* header = GetHeader();
    return header && !header->InventoryReason.IsEmpty();
}

bool DReturnToSupplier::IsReturnInventoryToBeDone() const {
    const TSaleDoc* header = GetHeader();
    return header && !header->ReturnInventoryReason.IsEmpty();
}

bool DReturnToSupplier::OnPrepareAuxData() {
    // Set before the base runs, because its FollowCustSupp reads this type to choose whose
    // branches are looked up.
    if (GetFormMode() == NEW)
        if (TSaleDoc* header = GetHeader())
            header->CustSuppType = DataEnum(enums::CustSuppSupplier);
    return DSaleDoc::OnPrepareAuxData();
}

}  // namespace erp
