/*
 * Makes the class creatable at run time, with DSaleDoc as its base.
 */
#include "erp/sales/DAccompanyingInvoice.h"

namespace erp {

IMPLEMENT_DYNCREATE(DAccompanyingInvoice, DSaleDoc)

}  // namespace erp
