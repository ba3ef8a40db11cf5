/*
 * Maps the instalment rows of a purchase document to their table, one member to one named column.
 */
#include "erp/purchases/TPurchaseDocPymtSched.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPurchaseDocPymtSched, SqlRecord)

TPurchaseDocPymtSched::TPurchaseDocPymtSched(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    if (init) Init();
}

void TPurchaseDocPymtSched::BindRecord() {
    // Numbers run on from the base's first free position, and EndBindData takes the one after the
    // last.
    int index = GetBindPosition();
    BindDataObj(index++, "PurchaseDocId", PurchaseDocId);
    BindDataObj(index++, "InstalmentNo", InstalmentNo);
    BindDataObj(index++, "DueDate", DueDate);
    BindDataObj(index++, "Amount", Amount);
    BindDataObj(index++, "TaxableAmount", TaxableAmount);
    EndBindData(index);
}

}  // namespace erp
