#include "erp/purchases/FDPurchaseOrderLoading.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDPurchaseOrderLoading, FDPurchaseDocsLoading)

FDPurchaseOrderLoading::FDPurchaseOrderLoading() = default;

}  // namespace erp
