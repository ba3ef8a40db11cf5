/*
 * Maps a commodity category to its table: the constructor sets the code to upper case, binds both
 * columns and calls Init only when asked.
 */
#include "erp/items/TCommodityCtg.h"

namespace erp {

IMPLEMENT_DYNCREATE(TCommodityCtg, SqlRecord)

TCommodityCtg::TCommodityCtg(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Category.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCommodityCtg::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Category", Category);
    BindDataObj(index++, "Description", Description);
    EndBindData(index);
}

}  // namespace erp
