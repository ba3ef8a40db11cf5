#include "erp/core/HostRanges.h"

namespace erp::kinds {

std::vector<FieldRange> SalesRanges() {
    std::vector<FieldRange> ranges;
    // Sales lines deliver what they count (a return to a supplier too): packs are whole, never
    // negative, and as many as the lines' 32-bit arithmetic holds.
    for (const char* lines : {"ERP_SaleDocDetail", "ERP_SaleOrdDetails", "ERP_CustQuotasDetail"})
        ranges.push_back(FieldRange::Of(lines, "Packs").Count());
    return ranges;
}

}  // namespace erp::kinds
