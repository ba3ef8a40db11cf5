/*
 * Maps an item's further units of measure to their table. The constructor sets the item and unit
 * codes to upper case, binds the columns and calls Init when asked.
 */
#include "erp/items/TItemsComparableUoM.h"

namespace erp {

IMPLEMENT_DYNCREATE(TItemsComparableUoM, SqlRecord)

TItemsComparableUoM::TItemsComparableUoM(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    ComparableUoM.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TItemsComparableUoM::BindRecord() {
    // From position n, the seven columns end at n+6 and EndBindData receives n+7.
    int index = GetBindPosition();
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "ComparableUoM", ComparableUoM);
    BindDataObj(index++, "ComparableQty", ComparableQty);
    BindDataObj(index++, "BaseUoMQty", BaseUoMQty);
    BindDataObj(index++, "PacksQty", PacksQty);
    BindDataObj(index++, "GrossWeight", GrossWeight);
    BindDataObj(index++, "GrossVolume", GrossVolume);
    EndBindData(index);
}

}  // namespace erp
