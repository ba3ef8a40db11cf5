/*
 * Maps the totals row of a sales document to its table columns; apart from the document id, all of
 * them are amounts.
 */
#include "erp/sales/TSaleDocSummary.h"

namespace erp {

IMPLEMENT_DYNCREATE(TSaleDocSummary, SqlRecord)

TSaleDocSummary::TSaleDocSummary(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    if (init) Init();
}

void TSaleDocSummary::BindRecord() {
    // Taken from the base class and raised by one at each call, so the last value passed to
    // EndBindData is the start plus 7.
    int index = GetBindPosition();
    BindDataObj(index++, "SaleDocId", SaleDocId);
    BindDataObj(index++, "GoodsAmount", GoodsAmount);
    BindDataObj(index++, "DiscountAmount", DiscountAmount);
    BindDataObj(index++, "TaxableAmount", TaxableAmount);
    BindDataObj(index++, "StampsCharges", StampsCharges);
    BindDataObj(index++, "CollectionCharges", CollectionCharges);
    BindDataObj(index++, "PayableAmount", PayableAmount);
    EndBindData(index);
}

}  // namespace erp
