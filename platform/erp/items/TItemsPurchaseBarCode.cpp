/*
 * Links an item to a purchase bar code, with both codes set to upper case before their columns are
 * bound.
 */
#include "erp/items/TItemsPurchaseBarCode.h"

namespace erp {

IMPLEMENT_DYNCREATE(TItemsPurchaseBarCode, SqlRecord)

TItemsPurchaseBarCode::TItemsPurchaseBarCode(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    BarCode.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TItemsPurchaseBarCode::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "BarCode", BarCode);
    // By now index is one past the BarCode position.
    EndBindData(index);
}

}  // namespace erp
