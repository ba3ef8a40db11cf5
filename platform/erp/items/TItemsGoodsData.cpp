/*
 * Ties the fields of a goods data row to named columns; the constructor switches the item and
 * packs unit codes to upper case, binds, then calls Init only when asked.
 */
#include "erp/items/TItemsGoodsData.h"

namespace erp {

IMPLEMENT_DYNCREATE(TItemsGoodsData, SqlRecord)

TItemsGoodsData::TItemsGoodsData(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    PacksUoM.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TItemsGoodsData::BindRecord() {
    // Positions run on from the base class's start, and EndBindData receives the one after the
    // last column.
    int index = GetBindPosition();
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "PacksUoM", PacksUoM);
    BindDataObj(index++, "Location", Location);
    BindDataObj(index++, "NetWeight", NetWeight);
    BindDataObj(index++, "GrossWeight", GrossWeight);
    BindDataObj(index++, "GrossVolume", GrossVolume);
    BindDataObj(index++, "LotManaged", LotManaged);
    BindDataObj(index++, "ShelfLife", ShelfLife);
    EndBindData(index);
}

}  // namespace erp
