/*
 * Makes the lookup creatable at run time; its queries are those of HKLItems.
 */
#include "erp/items/HKLItemsForRadarSales.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLItemsForRadarSales, HKLItems)

}  // namespace erp
