/*
 * Binds the purchase container record to its ten columns in QV_PurchaseEmpty. HKLVodezAzeduvaz and
 * RRAnagraficaVuotiAcq filter on these members, so the column bound to a member decides what their
 * queries test.
 */
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TAnagraficaVuotiAcq, SqlRecord)

TAnagraficaVuotiAcq::TAnagraficaVuotiAcq(bool init) : SqlRecord(GetStaticName()) {
    // The container code is set to upper case; Supplier is not.
    Empty.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TAnagraficaVuotiAcq::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "IsEmpty", IsEmpty);
    BindDataObj(i++, "Empty", Empty);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Supplier", Supplier);
    BindDataObj(i++, "DepositValue", DepositValue);
    BindDataObj(i++, "MarketListValue", MarketListValue);
    BindDataObj(i++, "IsOneWay", IsOneWay);
    BindDataObj(i++, "IsDeposit", IsDeposit);
    BindDataObj(i++, "IsPallet", IsPallet);
    BindDataObj(i++, "IsBOM", IsBOM);
    EndBindData(i);
}

}  // namespace cratestables
