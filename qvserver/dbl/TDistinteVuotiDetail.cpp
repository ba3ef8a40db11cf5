/*
 * Binds a line of a container bill to its table: upper case for the two codes first, then the
 * columns, then Init if asked.
 */
#include "qvserver/dbl/TDistinteVuotiDetail.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TDistinteVuotiDetail, SqlRecord)

TDistinteVuotiDetail::TDistinteVuotiDetail(bool init) : SqlRecord(GetStaticName()) {
    EmptyBOM.SetUpperCase();
    Empty.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TDistinteVuotiDetail::BindRecord() {
    int i = GetBindPosition();
    // Line takes the first position though EmptyBOM is declared first; the bind order alone sets
    // positions, so moving fields in the class changes nothing here.
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "EmptyBOM", EmptyBOM);
    BindDataObj(i++, "Empty", Empty);
    BindDataObj(i++, "Qty", Qty);
    BindDataObj(i++, "MarketListValue", MarketListValue);
    BindDataObj(i++, "DepositValue", DepositValue);
    BindDataObj(i++, "MarketListTaxAmount", MarketListTaxAmount);
    BindDataObj(i++, "DepositTaxAmount", DepositTaxAmount);
    BindDataObj(i++, "IsOneWay", IsOneWay);
    BindDataObj(i++, "IsDeposit", IsDeposit);
    EndBindData(i);
}

}  // namespace hubtables
