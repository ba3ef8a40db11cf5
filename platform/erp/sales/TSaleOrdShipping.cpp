/*
 * Maps the shipping data of a sale order to its table columns; the carrier code is set to upper
 * case, the free notes are not.
 */
#include "erp/sales/TSaleOrdShipping.h"

namespace erp {

IMPLEMENT_DYNCREATE(TSaleOrdShipping, SqlRecord)

TSaleOrdShipping::TSaleOrdShipping(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Carrier.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TSaleOrdShipping::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "SaleOrdId", SaleOrdId);
    BindDataObj(index++, "Carrier", Carrier);
    BindDataObj(index++, "Notes", Notes);
    EndBindData(index);
}

}  // namespace erp
