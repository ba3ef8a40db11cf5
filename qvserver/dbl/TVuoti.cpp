/*
 * Binds the container record's fields to their table columns as soon as the record is constructed.
 */
#include "qvserver/dbl/TVuoti.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TVuoti, SqlRecord)

TVuoti::TVuoti(bool init) : SqlRecord(GetStaticName()) {
    Empty.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TVuoti::BindRecord() {
    // The running index gives each column its position and ends as the total passed to
    // EndBindData, so a new column belongs before that call.
    int i = GetBindPosition();
    BindDataObj(i++, "IsEmpty", IsEmpty);
    BindDataObj(i++, "Empty", Empty);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "DepositValue", DepositValue);
    BindDataObj(i++, "MarketListValue", MarketListValue);
    BindDataObj(i++, "IsOneWay", IsOneWay);
    BindDataObj(i++, "IsDeposit", IsDeposit);
    BindDataObj(i++, "IsPallet", IsPallet);
    BindDataObj(i++, "IsBOM", IsBOM);
    EndBindData(i);
}

}  // namespace hubtables
