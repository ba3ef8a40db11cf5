/*
 * Registers the sale invoice as a class the framework can create at run time.
 */
#include "erp/sales/DSaleInvoice.h"

namespace erp {

IMPLEMENT_DYNCREATE(DSaleInvoice, DSaleDoc)

}  // namespace erp
