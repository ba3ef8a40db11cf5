/*
 * Builds the record for one line of goods on a supplier's pallet label. The constructor prepares
 * the code fields, binds each member to its column and then, if asked, calls Init.
 */
#include "qvserver/dbl/TSupplierSSCCDetail.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TSupplierSSCCDetail, SqlRecord)

TSupplierSSCCDetail::TSupplierSSCCDetail(bool init) : SqlRecord(GetStaticName()) {
    // Of the text fields only these three are set to upper case.
    SuppSSCC.SetUpperCase();
    Item.SetUpperCase();
    Location.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TSupplierSSCCDetail::BindRecord() {
    // Positions follow the order of the calls, so a new column needs its own i++ before
    // EndBindData. Twenty-three columns from 5 end at 27, and 28 is passed.
    int i = GetBindPosition();
    BindDataObj(i++, "SuppSSCC", SuppSSCC);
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
    BindDataObj(i++, "RefDocType", RefDocType);
    BindDataObj(i++, "RefDocId", RefDocId);
    BindDataObj(i++, "RefSubId", RefSubId);
    BindDataObj(i++, "IssueQty", IssueQty);
    BindDataObj(i++, "IssueNoOfPacks", IssueNoOfPacks);
    BindDataObj(i++, "Closed", Closed);
    BindDataObj(i++, "OpenDate", OpenDate);
    BindDataObj(i++, "Location", Location);
    BindDataObj(i++, "RowNo", RowNo);
    BindDataObj(i++, "Bench", Bench);
    BindDataObj(i++, "PlanNo", PlanNo);
    EndBindData(i);
}

}  // namespace hubtables
