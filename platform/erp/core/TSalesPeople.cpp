/*
 * Binds the fields of a salesperson record to the columns of its table.
 */
#include "erp/core/TSalesPeople.h"

namespace erp {

IMPLEMENT_DYNCREATE(TSalesPeople, SqlRecord)

TSalesPeople::TSalesPeople(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Salesperson.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TSalesPeople::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Salesperson", Salesperson);
    BindDataObj(index++, "Name", Name);
    BindDataObj(index++, "Disabled", Disabled);
    // Takes the position after the last column, so a new column is bound above this.
    EndBindData(index);
}

}  // namespace erp
