/*
 * Maps an item's costs and opening balances to their table. The constructor sets the item and
 * storage codes to upper case, then binds the columns, and Init runs last if asked.
 */
#include "erp/items/TItemsFiscalData.h"

namespace erp {

IMPLEMENT_DYNCREATE(TItemsFiscalData, SqlRecord)

TItemsFiscalData::TItemsFiscalData(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    Storage.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TItemsFiscalData::BindRecord() {
    // The four key columns are bound first, then the four values.
    int index = GetBindPosition();
    BindDataObj(index++, "FiscalYear", FiscalYear);
    BindDataObj(index++, "FiscalPeriod", FiscalPeriod);
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "Storage", Storage);
    BindDataObj(index++, "LastCost", LastCost);
    BindDataObj(index++, "StandardCost", StandardCost);
    BindDataObj(index++, "OpeningQty", OpeningQty);
    BindDataObj(index++, "OpeningValue", OpeningValue);
    EndBindData(index);
}

}  // namespace erp
