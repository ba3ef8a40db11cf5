/*
 * Binds one container row of the empties grid. The constructor sets upper case on the container
 * code, binds the columns, then runs Init if asked. The stored columns come first, followed by two
 * local quantities that are not kept in the table.
 */
#include "qvserver/dbl/TGrigliaVuotiDetail.h"

#include "tbgeneric/ReleaseAssert.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TGrigliaVuotiDetail, SqlRecord)

TGrigliaVuotiDetail::TGrigliaVuotiDetail(bool init) : SqlRecord(GetStaticName()) {
    Empty.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TGrigliaVuotiDetail::BindRecord() {
    // From a start p the 29 stored columns take p to p + 28, the local ones p + 29 and p + 30, and
    // EndBindData gets p + 31.
    int i = GetBindPosition();
    // The sequence here fixes the positions, so a new field needs its bind line in the right
    // place, wherever the class declares it.
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "DocNo", DocNo);
    BindDataObj(i++, "DocDate", DocDate);
    BindDataObj(i++, "Customer", Customer);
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
    BindDataObj(i++, "DocIdRef", DocIdRef);
    BindDataObj(i++, "LineRef", LineRef);
    BindDataObj(i++, "Notes", Notes);
    BindDataObj(i++, "Invoiced", Invoiced);
    BindDataObj(i++, "InvoiceDoc_Id", InvoiceDoc_Id);
    BindDataObj(i++, "IsDepositTyped", IsDepositTyped);
    BindDataObj(i++, "IsMarketListTyped", IsMarketListTyped);
    // Both local quantities are bound with length 0 and must not be of type 1; the text column
    // Barcode in TInternalSSCCDetail is checked the other way round and given a length.
    TB_ASSERT(l_NonContext_ReturnedQty.GetDataType() != WORD(1), "TGrigliaVuotiDetail::BindRecord");
    BindLocalDataObj(i++, "l_NonCont_ReturnedQty", l_NonContext_ReturnedQty, 0, true);
    TB_ASSERT(l_Support_ReturnedQty.GetDataType() != WORD(1), "TGrigliaVuotiDetail::BindRecord");
    BindLocalDataObj(i++, "l_Support_ReturnedQty", l_Support_ReturnedQty, 0, true);
    EndBindData(i);
}

}  // namespace hubtables
