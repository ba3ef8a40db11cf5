#include "erp/sales/DReturnToSupplier.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/sales/TSaleDoc.h"

namespace erp {

IMPLEMENT_DYNCREATE(DReturnToSupplier, DSaleDoc)

// The customer/supplier control looks among the suppliers.
bool DReturnToSupplier::OnAttachData() {
    const bool attached = DSaleDoc::OnAttachData();
    if (HKLCustSupp* lookup = GetHKLCustSupp())
        lookup->SetSelCustSupp(DataEnum(enums::CustSuppSupplier));
    return attached;
}

bool DReturnToSupplier::OnPrepareAuxData() {
    if (GetFormMode() == NEW)
        if (TSaleDoc* header = GetHeader())
            header->CustSuppType = DataEnum(enums::CustSuppSupplier);
    return DSaleDoc::OnPrepareAuxData();
}

}  // namespace erp
