/*
 * Describes, as table and column names, how purchase order lines are traced through purchase
 * document lines to inventory entries.
 */
#include "erp/purchases/PurchaseOrderLinesFollowed.h"

#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TPurchaseOrder.h"

namespace erp {

const FollowedLines::Kind& PurchaseOrderLinesFollowed() {
    // Built once, on the first call, and shared by later callers through the reference. The
    // columns are plain strings the compiler cannot check, so a renamed column must be changed
    // here too.
    static const FollowedLines::Kind kind{
        TPurchaseOrdDetails::GetStaticName(),
        "PurchaseOrdId",
        TPurchaseOrder::GetStaticName(),
        "OrderNo",
        {TPurchaseDocDetail::GetStaticName(), "SourceOrderId", "SourcePosition",
         "SourceOrderSubId"},
        TPurchaseDoc::GetStaticName(),
        "PurchaseDocId",
        "DocNo",
        {{TInventoryEntriesDetail::GetStaticName(), "PurchaseOrdId", "PurchaseOrdLine",
          "PurchaseOrdSubId"}}};
    return kind;
}

}  // namespace erp
