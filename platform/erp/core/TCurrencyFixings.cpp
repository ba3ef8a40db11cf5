/*
 * Ties a rate, its currency and its date to their columns.
 */
#include "erp/core/TCurrencyFixings.h"

namespace erp {

IMPLEMENT_DYNCREATE(TCurrencyFixings, SqlRecord)

TCurrencyFixings::TCurrencyFixings(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // The code is set to upper case first, so that binding and Init meet the field already set up.
    Currency.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCurrencyFixings::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Currency", Currency);
    BindDataObj(index++, "FixingDate", FixingDate);
    BindDataObj(index++, "Fixing", Fixing);
    EndBindData(index);
}

}  // namespace erp
