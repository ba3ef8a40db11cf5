#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"

#include "tbgeneric/ReleaseAssert.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TGrigliaVuotiAcq, SqlRecord)

TGrigliaVuotiAcq::TGrigliaVuotiAcq(bool init) : SqlRecord(GetStaticName()) {
    DeliveryReason.SetUpperCase();
    ReturnReason.SetUpperCase();
    StoragePhase1.SetUpperCase();
    SpecificatorPhase1.SetUpperCase();
    StoragePhase2.SetUpperCase();
    SpecificatorPhase2.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TGrigliaVuotiAcq::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "DocDate", DocDate);
    BindDataObj(i++, "DeliveryReason", DeliveryReason);
    BindDataObj(i++, "DeliveryDate", DeliveryDate);
    BindDataObj(i++, "Delivery_Id", Delivery_Id);
    BindDataObj(i++, "ReturnReason", ReturnReason);
    BindDataObj(i++, "ReturnDate", ReturnDate);
    BindDataObj(i++, "Return_Id", Return_Id);
    BindDataObj(i++, "OneWayReason", OneWayReason);
    BindDataObj(i++, "OneWayDate", OneWayDate);
    BindDataObj(i++, "OneWay_Id", OneWay_Id);
    BindDataObj(i++, "StoragePhase1", StoragePhase1);
    BindDataObj(i++, "SpecificatorPhase1", SpecificatorPhase1);
    BindDataObj(i++, "StoragePhase2", StoragePhase2);
    BindDataObj(i++, "SpecificatorPhase2", SpecificatorPhase2);
    BindDataObj(i++, "DepositTotAmount", DepositTotAmount);
    BindDataObj(i++, "BeDepositTotAmount", BeDepositTotAmount);
    BindDataObj(i++, "MarketListTotAmount", MarketListTotAmount);
    TB_ASSERT(l_ContextDelivery.GetDataType() != WORD(1), "TGrigliaVuotiAcq::BindRecord");
    BindLocalDataObj(i++, "l_ContextDelivery", l_ContextDelivery, 0, true);
    TB_ASSERT(l_ContextReturn.GetDataType() != WORD(1), "TGrigliaVuotiAcq::BindRecord");
    BindLocalDataObj(i++, "l_ContextReturn", l_ContextReturn, 0, true);
    TB_ASSERT(l_ContextOneWay.GetDataType() != WORD(1), "TGrigliaVuotiAcq::BindRecord");
    BindLocalDataObj(i++, "l_ContextOneWay", l_ContextOneWay, 0, true);
    EndBindData(i);
}

}  // namespace cratestables
