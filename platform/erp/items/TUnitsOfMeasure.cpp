/*
 * Binds a unit's code and description; the constructor sets only the code to upper case.
 */
#include "erp/items/TUnitsOfMeasure.h"

namespace erp {

IMPLEMENT_DYNCREATE(TUnitsOfMeasure, SqlRecord)

TUnitsOfMeasure::TUnitsOfMeasure(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    UnitOfMeasure.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TUnitsOfMeasure::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "UnitOfMeasure", UnitOfMeasure);
    BindDataObj(index++, "Description", Description);
    // The index is now one past the Description position.
    EndBindData(index);
}

}  // namespace erp
