/*
 * Maps a container line of the purchase empties grid to its 25 columns. The constructor prepares
 * the container code, binds the members and then optionally runs Init, so Init meets a record that
 * is already bound.
 */
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TGrigliaVuotiAcqDetail, SqlRecord)

TGrigliaVuotiAcqDetail::TGrigliaVuotiAcqDetail(bool init) : SqlRecord(GetStaticName()) {
    Empty.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TGrigliaVuotiAcqDetail::BindRecord() {
    // The running index gives each column its position. If GetBindPosition returns 0, Line takes
    // 0, MarketListValueTyped takes 24 and EndBindData receives 25, one past the last.
    int i = GetBindPosition();
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "Document_Id", Document_Id);
    // The document's type, number, date and supplier are stored on the line itself, next to
    // Document_Id.
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "DocNo", DocNo);
    BindDataObj(i++, "DocDate", DocDate);
    BindDataObj(i++, "Supplier", Supplier);
    BindDataObj(i++, "Empty", Empty);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "DeliveredQty", DeliveredQty);
    BindDataObj(i++, "ReturnedQty", ReturnedQty);
    BindDataObj(i++, "ManualDeliveredQty", ManualDeliveredQty);
    BindDataObj(i++, "ManualReturnedQty", ManualReturnedQty);
    BindDataObj(i++, "ReturnDate", ReturnDate);
    BindDataObj(i++, "TotalDeliveredQty", TotalDeliveredQty);
    BindDataObj(i++, "TotalReturnedQty", TotalReturnedQty);
    BindDataObj(i++, "MarketListValue", MarketListValue);
    BindDataObj(i++, "DepositValue", DepositValue);
    BindDataObj(i++, "MarketListTaxAmount", MarketListTaxAmount);
    BindDataObj(i++, "DepositTaxAmount", DepositTaxAmount);
    BindDataObj(i++, "IsOneWay", IsOneWay);
    BindDataObj(i++, "IsDeposit", IsDeposit);
    BindDataObj(i++, "IsAutomatic", IsAutomatic);
    BindDataObj(i++, "Notes", Notes);
    BindDataObj(i++, "DepositValueTyped", DepositValueTyped);
    BindDataObj(i++, "MarketListValueTyped", MarketListValueTyped);
    EndBindData(i);
}

}  // namespace cratestables
