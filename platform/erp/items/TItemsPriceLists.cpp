#include "erp/items/TItemsPriceLists.h"

namespace erp {

IMPLEMENT_DYNCREATE(TItemsPriceLists, SqlRecord)

TItemsPriceLists::TItemsPriceLists(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    PriceList.SetUpperCase();
    UoM.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TItemsPriceLists::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "PriceList", PriceList);
    BindDataObj(index++, "ValidFrom", ValidFrom);
    BindDataObj(index++, "Qty", Qty);
    BindDataObj(index++, "UoM", UoM);
    BindDataObj(index++, "Price", Price);
    BindDataObj(index++, "DiscountFormula", DiscountFormula);
    EndBindData(index);
}

}  // namespace erp
