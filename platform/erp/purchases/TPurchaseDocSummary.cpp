/*
 * Maps the totals row of a purchase document to its table; the amounts are stored here and
 * calculated elsewhere.
 */
#include "erp/purchases/TPurchaseDocSummary.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPurchaseDocSummary, SqlRecord)

TPurchaseDocSummary::TPurchaseDocSummary(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    if (init) Init();
}

void TPurchaseDocSummary::BindRecord() {
    // The index rises by one per column: from a first position of 1, PayableAmount gets 7 and
    // EndBindData 8.
    int index = GetBindPosition();
    BindDataObj(index++, "PurchaseDocId", PurchaseDocId);
    BindDataObj(index++, "GoodsAmount", GoodsAmount);
    BindDataObj(index++, "DiscountAmount", DiscountAmount);
    BindDataObj(index++, "TaxableAmount", TaxableAmount);
    BindDataObj(index++, "StampsCharges", StampsCharges);
    BindDataObj(index++, "StampsChargesIsAuto", StampsChargesIsAuto);
    BindDataObj(index++, "PayableAmount", PayableAmount);
    EndBindData(index);
}

}  // namespace erp
