/*
 * Binds a line of goods on an internal pallet label. The constructor sets upper case on the label,
 * item and location codes, binds the columns, then runs Init if asked. The last column is local
 * and not stored.
 */
#include "qvserver/dbl/TInternalSSCCDetail.h"

#include "tbgeneric/ReleaseAssert.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TInternalSSCCDetail, SqlRecord)

TInternalSSCCDetail::TInternalSSCCDetail(bool init) : SqlRecord(GetStaticName()) {
    InternalSSCC.SetUpperCase();
    Item.SetUpperCase();
    Location.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TInternalSSCCDetail::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "InternalSSCC", InternalSSCC);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Qty", Qty);
    BindDataObj(i++, "UoM", UoM);
    BindDataObj(i++, "NoOfPacks", NoOfPacks);
    BindDataObj(i++, "PacksUoM", PacksUoM);
    BindDataObj(i++, "Pallet", Pallet);
    BindDataObj(i++, "PalletNo", PalletNo);
    BindDataObj(i++, "Lot", Lot);
    BindDataObj(i++, "DueDate", DueDate);
    // Read together with Qty: 100 less 30 issued leaves 70 available.
    BindDataObj(i++, "IssueQty", IssueQty);
    BindDataObj(i++, "IssueNoOfPacks", IssueNoOfPacks);
    BindDataObj(i++, "Closed", Closed);
    BindDataObj(i++, "OpenDate", OpenDate);
    BindDataObj(i++, "Location", Location);
    BindDataObj(i++, "RowNo", RowNo);
    BindDataObj(i++, "Bench", Bench);
    BindDataObj(i++, "PlanNo", PlanNo);
    // Barcode is text, so the check wants type 1 here, and the column is bound with a length of
    // 32.
    TB_ASSERT(l_Barcode.GetDataType() == WORD(1), "TInternalSSCCDetail::BindRecord");
    // Bound without the "l_" prefix the other local columns carry.
    BindLocalDataObj(i++, "Barcode", l_Barcode, 32, true);
    // With 20 stored columns and the local one, a start p gives p + 21 here.
    EndBindData(i);
}

}  // namespace hubtables
