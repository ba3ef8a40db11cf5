#pragma once
#include "erp/items/HKLItems.h"

namespace erp {

// The items a sales line may take: every item in use.
class HKLItemsForRadarSales : public HKLItems {
    DECLARE_DYNCREATE(HKLItemsForRadarSales)
public:
    HKLItemsForRadarSales() { SetSkipDisabled(true); }
};

}  // namespace erp
