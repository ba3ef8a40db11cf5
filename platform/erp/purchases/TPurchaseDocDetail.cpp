#include "erp/purchases/TPurchaseDocDetail.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPurchaseDocDetail, SqlRecord)

TPurchaseDocDetail::TPurchaseDocDetail(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    if (init) Init();
}

void TPurchaseDocDetail::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "PurchaseDocId", PurchaseDocId);
    BindDataObj(index++, "Line", Line);
    EndBindData(index);
}

}  // namespace erp
