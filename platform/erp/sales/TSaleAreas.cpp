/*
 * Ties the sales area record to its two table columns; the area code is set to upper case, the
 * description is not.
 */
#include "erp/sales/TSaleAreas.h"

namespace erp {

IMPLEMENT_DYNCREATE(TSaleAreas, SqlRecord)

TSaleAreas::TSaleAreas(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Area.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TSaleAreas::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Area", Area);
    BindDataObj(index++, "Description", Description);
    EndBindData(index);
}

}  // namespace erp
