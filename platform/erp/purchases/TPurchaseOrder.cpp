/*
 * Maps the purchase order header to its table, totals included.
 */
#include "erp/purchases/TPurchaseOrder.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPurchaseOrder, SqlRecord)

TPurchaseOrder::TPurchaseOrder(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Supplier.SetUpperCase();
    // Columns are bound whatever init says; Init runs afterwards, on members already bound.
    BindRecord();
    if (init) Init();
}

void TPurchaseOrder::BindRecord() {
    // GetBindPosition gives the first position, so the members follow any columns the base has
    // bound.
    int index = GetBindPosition();
    BindDataObj(index++, "PurchaseOrdId", PurchaseOrdId);
    BindDataObj(index++, "OrderNo", OrderNo);
    BindDataObj(index++, "OrderDate", OrderDate);
    BindDataObj(index++, "Supplier", Supplier);
    BindDataObj(index++, "TaxableAmount", TaxableAmount);
    BindDataObj(index++, "TotalNetWeight", TotalNetWeight);
    BindDataObj(index++, "TotalGrossWeight", TotalGrossWeight);
    BindDataObj(index++, "TotalGrossVolume", TotalGrossVolume);
    EndBindData(index);
}

}  // namespace erp
