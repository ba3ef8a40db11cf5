/*
 * Binds the container conditions of a customer or supplier to their table columns on construction.
 */
#include "qvserver/dbl/TVuotiCustomer.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TVuotiCustomer, SqlRecord)

TVuotiCustomer::TVuotiCustomer(bool init) : SqlRecord(GetStaticName()) {
    // Both code fields are set to upper case, so a customer given as "c1" and a container given as
    // "v01" match rows stored as "C1" and "V01".
    Customer.SetUpperCase();
    Empty.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TVuotiCustomer::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "CustSuppType", CustSuppType);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "Empty", Empty);
    BindDataObj(i++, "IsActiveInfo", IsActiveInfo);
    BindDataObj(i++, "MaxQtaEmpty", MaxQtaEmpty);
    BindDataObj(i++, "IsDeposit", IsDeposit);
    BindDataObj(i++, "IsOneWay", IsOneWay);
    BindDataObj(i++, "DepositValue", DepositValue);
    BindDataObj(i++, "MarketListValue", MarketListValue);
    EndBindData(i);
}

}  // namespace hubtables
