/*
 * Maps a numbering row to its table columns: the kind and fiscal year that select it, and the last
 * number taken.
 */
#include "erp/sales/TSalesNumbering.h"

namespace erp {

IMPLEMENT_DYNCREATE(TSalesNumbering, SqlRecord)

TSalesNumbering::TSalesNumbering(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    if (init) Init();
}

void TSalesNumbering::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Kind", Kind);
    BindDataObj(index++, "FiscalYear", FiscalYear);
    BindDataObj(index++, "LastNumber", LastNumber);
    EndBindData(index);
}

}  // namespace erp
