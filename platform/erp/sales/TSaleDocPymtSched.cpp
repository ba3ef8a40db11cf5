/*
 * Maps an instalment of a sales document to its table columns. It has no text fields, so the
 * constructor goes straight to binding and then to the optional Init.
 */
#include "erp/sales/TSaleDocPymtSched.h"

namespace erp {

IMPLEMENT_DYNCREATE(TSaleDocPymtSched, SqlRecord)

TSaleDocPymtSched::TSaleDocPymtSched(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    if (init) Init();
}

void TSaleDocPymtSched::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "SaleDocId", SaleDocId);
    BindDataObj(index++, "InstalmentNo", InstalmentNo);
    BindDataObj(index++, "DueDate", DueDate);
    BindDataObj(index++, "Amount", Amount);
    EndBindData(index);
}

}  // namespace erp
