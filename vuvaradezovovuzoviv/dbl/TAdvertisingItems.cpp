/*
 * Ties the advertising data of an item to its table; two readers share the record,
 * TRAdvertisingItems filtering on IsAdvertising and TRItemsNoBudget on DisableBudget.
 */
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"

namespace pacttables {

IMPLEMENT_DYNCREATE(TAdvertisingItems, SqlRecord)

TAdvertisingItems::TAdvertisingItems(bool init) : SqlRecord(GetStaticName()) {
    Item.SetUpperCase();
    Category.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TAdvertisingItems::BindRecord() {
    // Eight columns are bound, so EndBindData receives the start plus 8; a new column needs its
    // own i++ before that call.
    int i = GetBindPosition();
    BindDataObj(i++, "IsAdvertising", IsAdvertising);
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "IsDiminishCredit", IsDiminishCredit);
    BindDataObj(i++, "IsIncreaseCredit", IsIncreaseCredit);
    BindDataObj(i++, "CatType", CatType);
    BindDataObj(i++, "Category", Category);
    BindDataObj(i++, "DisableBudget", DisableBudget);
    EndBindData(i);
}

}  // namespace pacttables
