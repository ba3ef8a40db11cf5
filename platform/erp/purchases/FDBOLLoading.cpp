#include "erp/purchases/FDBOLLoading.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDBOLLoading, FDPurchaseDocsLoading)

FDBOLLoading::FDBOLLoading() = default;

}  // namespace erp
