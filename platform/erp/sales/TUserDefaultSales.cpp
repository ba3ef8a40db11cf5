/*
 * Maps a user's sales defaults to their table columns; the inventory reason is set to upper case,
 * but the login name is not.
 */
#include "erp/sales/TUserDefaultSales.h"

namespace erp {

IMPLEMENT_DYNCREATE(TUserDefaultSales, SqlRecord)

TUserDefaultSales::TUserDefaultSales(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    ReturnInventoryReason.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TUserDefaultSales::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "User", User);
    BindDataObj(index++, "ReturnInventoryReason", ReturnInventoryReason);
    EndBindData(index);
}

}  // namespace erp
