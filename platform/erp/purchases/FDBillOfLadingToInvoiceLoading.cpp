#include "erp/purchases/FDBillOfLadingToInvoiceLoading.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDBillOfLadingToInvoiceLoading, FDPurchaseDocsLoading)

FDBillOfLadingToInvoiceLoading::FDBillOfLadingToInvoiceLoading() = default;

}  // namespace erp
