#include "erp/sales/TSaleOrdDetails.h"

namespace erp {

IMPLEMENT_DYNCREATE(TSaleOrdDetails, SqlRecord)

TSaleOrdDetails::TSaleOrdDetails(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    if (init) Init();
}

void TSaleOrdDetails::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "SaleOrdId", SaleOrdId);
    BindDataObj(index++, "Line", Line);
    EndBindData(index);
}

}  // namespace erp
