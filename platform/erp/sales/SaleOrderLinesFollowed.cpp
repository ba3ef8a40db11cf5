/*
 * Describes, as one constant built on the first call, how a sale order's line is traced by order
 * id, line and sub-id, both in sales document lines and in inventory entry lines, which use the
 * same three column names.
 */
#include "erp/sales/SaleOrderLinesFollowed.h"

#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"

namespace erp {

const FollowedLines::Kind& SaleOrderLinesFollowed() {
    static const FollowedLines::Kind kind{
        TSaleOrdDetails::GetStaticName(),
        "SaleOrdId",
        TSalesOrder::GetStaticName(),
        "OrderNo",
        {TSaleDocDetail::GetStaticName(), "SaleOrdId", "SaleOrdLine", "SaleOrdSubId"},
        TSaleDoc::GetStaticName(),
        "SaleDocId",
        "DocNo",
        {{TInventoryEntriesDetail::GetStaticName(), "SaleOrdId", "SaleOrdLine", "SaleOrdSubId"}}};
    return kind;
}

}  // namespace erp
