#include "erp/core/HostRanges.h"

namespace erp::kinds {

namespace {
// The line calculations count packs in 32 bits; a count at the end of that range is one that
// did not fit (the count from a quantity stops there), and is refused rather than wrapped.
constexpr double kMostPacks = 2147483646.0;
}  // namespace

std::vector<FieldRange> SalesRanges() {
    std::vector<FieldRange> ranges;
    // Sales lines deliver what they count: packs are whole and never negative.
    for (const char* lines : {"ERP_SaleDocDetail", "ERP_SaleOrdDetails", "ERP_CustQuotasDetail"})
        ranges.push_back(FieldRange::Of(lines, "Packs").Whole().AtLeast(0).AtMost(kMostPacks));
    return ranges;
}

}  // namespace erp::kinds
