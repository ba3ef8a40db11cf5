#pragma once
// The fields an inventory entry takes from the header of the document it posts (a sale, a
// purchase document or a return to a supplier): its currency and exchange rate, its job, and
// whom the movement counts for in the sales statistics.
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryReasons.h"

namespace erp {

// A reason of this kind leaves the entry's salesperson and area as they are.
inline constexpr DWORD kReasonKindNoSalesCodes = 8519683;

// `Header` is any document header with the fields named below.
template <class Header>
void CopyEntryDocumentFields(TInventoryEntries& entry, const Header& document,
                             const TInventoryReasons& reason) {
    entry.Currency = document.Currency;
    entry.FixingDate = document.FixingDate;
    entry.FixingIsManual = document.FixingIsManual;
    entry.Fixing = document.Fixing;
    entry.Job = document.Job;
    if (reason.Kind.GetValue() == kReasonKindNoSalesCodes) return;
    entry.Salesperson = document.Salesperson;
    entry.Area = document.Area;
}

}  // namespace erp
