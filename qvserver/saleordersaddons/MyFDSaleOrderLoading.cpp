/*
 * Supplies the run-time class information needed to create the procedure dynamically.
 */
#include "qvserver/saleordersaddons/MyFDSaleOrderLoading.h"

namespace hubsaleordershooks {

IMPLEMENT_DYNCREATE(MyFDSaleOrderLoading, erp::FDSaleOrderLoading)

}  // namespace hubsaleordershooks
