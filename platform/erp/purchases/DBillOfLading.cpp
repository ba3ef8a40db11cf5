/*
 * Sets the document type to bill of lading, for which IsAccountingToBeDone gives false.
 */
#include "erp/purchases/DBillOfLading.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(DBillOfLading, DPurchaseDoc)

DWORD DBillOfLading::GetDocumentType() const {
    return enums::PurchaseDocBillOfLading;
}

}  // namespace erp
