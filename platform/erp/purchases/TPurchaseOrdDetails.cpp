#include "erp/purchases/TPurchaseOrdDetails.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPurchaseOrdDetails, SqlRecord)

TPurchaseOrdDetails::TPurchaseOrdDetails(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    if (init) Init();
}

void TPurchaseOrdDetails::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "PurchaseOrdId", PurchaseOrdId);
    BindDataObj(index++, "Line", Line);
    EndBindData(index);
}

}  // namespace erp
