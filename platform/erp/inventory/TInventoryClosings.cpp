/*
 * Binds the closings record to its table, with the fiscal year as its one column, and runs Init
 * unless the caller declines.
 */
#include "erp/inventory/TInventoryClosings.h"

namespace erp {

IMPLEMENT_DYNCREATE(TInventoryClosings, SqlRecord)

TInventoryClosings::TInventoryClosings(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    if (init) Init();
}

void TInventoryClosings::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "FiscalYear", FiscalYear);
    EndBindData(index);
}

}  // namespace erp
