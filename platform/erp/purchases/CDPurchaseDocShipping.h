#pragma once
// The shipping data of a purchase document as its goods make them: each goods line's weights
// and volume from its item's goods data, and their sums on the document's shipping record.
// Attached by the host to every purchase document; the save brings them up to date, and
// hooks that change a line's quantity call it at once.
#include "tbges/CClientDoc.h"

namespace erp {

class TPurchaseDocDetail;

class CDPurchaseDocShipping : public CClientDoc {
    DECLARE_DYNCREATE(CDPurchaseDocShipping)
public:
    // 0 for a line that is no goods line, an item without goods data or a unit that does not
    // convert to the item's base unit.
    void CalculatePesiVolumi(TPurchaseDocDetail& line);
    void CalculateTotalsGoods();

    bool OnBeforeOkTransaction() override;
};

}  // namespace erp
