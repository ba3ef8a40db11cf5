#include "erp/purchases/FDPurchaseDocsLoading.h"

namespace erp {

IMPLEMENT_DYNAMIC(FDPurchaseDocsLoading, CAbstractFormDoc)

FDPurchaseDocsLoading::~FDPurchaseDocsLoading() = default;

}  // namespace erp
