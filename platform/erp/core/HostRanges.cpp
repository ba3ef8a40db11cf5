#include "erp/core/HostRanges.h"

namespace erp::kinds {

std::vector<FieldRange> SalesRanges() {
    std::vector<FieldRange> ranges;
    // Orders and quotations count what they will deliver: packs are whole, never negative, and
    // as many as the lines' 32-bit arithmetic holds.
    for (const char* lines : {"ERP_SaleOrdDetails", "ERP_CustQuotasDetail"})
        ranges.push_back(FieldRange::Of(lines, "Packs").Count());
    // A sales document's lines are whole packs too, but an invoice carries a return on sale's
    // lines with their packs taken back (negative), as deferred invoicing copies them; a line
    // typed is kept from 0 by its grid's column.
    ranges.push_back(FieldRange::Of("ERP_SaleDocDetail", "Packs")
                         .Whole()
                         .AtLeast(-FieldRange::kMostInt32)
                         .AtMost(FieldRange::kMostInt32));
    return ranges;
}

}  // namespace erp::kinds
