#include "erp/purchases/TPurchaseOrdDetails.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPurchaseOrdDetails, SqlRecord)

TPurchaseOrdDetails::TPurchaseOrdDetails(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Supplier.SetUpperCase();
    Item.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TPurchaseOrdDetails::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "PurchaseOrdId", PurchaseOrdId);
    BindDataObj(index++, "Line", Line);
    BindDataObj(index++, "Supplier", Supplier);
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "Qty", Qty);
    BindDataObj(index++, "PurchaseType", PurchaseType);
    BindDataObj(index++, "UnitValue", UnitValue);
    BindDataObj(index++, "LineAmount", LineAmount);
    EndBindData(index);
}

}  // namespace erp
