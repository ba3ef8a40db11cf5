#pragma once
// The stock valuation of items: what the item-storage quantities say an item has on hand.
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"

namespace erp {

class CItemFiscalData {
public:
    // The quantity of the item on hand at the end of the fiscal period of `date`, in every
    // storage when `storage` is "-" (otherwise in that storage): each storage and holder
    // counts the balance of its latest period up to the date's, in the date's fiscal year.
    // 0 for a date outside the fiscal calendar.
    static DataQty GetOnHandInDate(const DataStr& item, const DataDate& date,
                                   const DataStr& storage);
};

// The host's fiscal-data manager, through which stock on hand is read.
class CItemValuation {
public:
    CItemFiscalData* GetFiscalData() { return &m_FiscalData; }

private:
    CItemFiscalData m_FiscalData;
};

}  // namespace erp
