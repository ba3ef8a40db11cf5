/*
 * Maps a sales document line to its table columns, from the line's own keys and amounts to the
 * references to the sales, purchase and order lines it comes from. The constructor sets the codes
 * to upper case, binds the fields and then calls Init on request.
 */
#include "erp/sales/TSaleDocDetail.h"

namespace erp {

IMPLEMENT_DYNCREATE(TSaleDocDetail, SqlRecord)

TSaleDocDetail::TSaleDocDetail(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // SerialNo, Description and DiscountFormula are not set to upper case, so they are handled
    // differently from the codes here.
    Customer.SetUpperCase();
    Item.SetUpperCase();
    Lot.SetUpperCase();
    UoM.SetUpperCase();
    PacksUoM.SetUpperCase();
    OffsetAccount.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TSaleDocDetail::BindRecord() {
    // The column order is set here and differs from the order of the members in the class, where
    // LineType, Qty, UnitValue and TaxableAmount stand first. Counting from 0, LineType is bound
    // at 14 and Qty at 8, so moving a member in the class leaves its column in place, while moving
    // a call here does not.
    int index = GetBindPosition();
    BindDataObj(index++, "SaleDocId", SaleDocId);
    BindDataObj(index++, "Line", Line);
    BindDataObj(index++, "SubId", SubId);
    BindDataObj(index++, "DocumentType", DocumentType);
    BindDataObj(index++, "Customer", Customer);
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "Lot", Lot);
    BindDataObj(index++, "UoM", UoM);
    BindDataObj(index++, "Qty", Qty);
    BindDataObj(index++, "UnitValue", UnitValue);
    BindDataObj(index++, "DiscountFormula", DiscountFormula);
    BindDataObj(index++, "TaxableAmount", TaxableAmount);
    BindDataObj(index++, "TotalAmount", TotalAmount);
    BindDataObj(index++, "NetPrice", NetPrice);
    BindDataObj(index++, "LineType", LineType);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "PacksUoM", PacksUoM);
    BindDataObj(index++, "Packs", Packs);
    BindDataObj(index++, "ReferenceDocId", ReferenceDocId);
    BindDataObj(index++, "ReferenceLine", ReferenceLine);
    BindDataObj(index++, "ReferenceSubId", ReferenceSubId);
    BindDataObj(index++, "OffsetAccount", OffsetAccount);
    BindDataObj(index++, "NoPrint", NoPrint);
    BindDataObj(index++, "InStatistics", InStatistics);
    BindDataObj(index++, "NetWeight", NetWeight);
    BindDataObj(index++, "GrossWeight", GrossWeight);
    BindDataObj(index++, "GrossVolume", GrossVolume);
    BindDataObj(index++, "CorrectionQty", CorrectionQty);
    BindDataObj(index++, "SerialNo", SerialNo);
    BindDataObj(index++, "SaleType", SaleType);
    BindDataObj(index++, "FinalDiscountShare", FinalDiscountShare);
    BindDataObj(index++, "PurchaseDocId", PurchaseDocId);
    BindDataObj(index++, "PurchaseDocLine", PurchaseDocLine);
    BindDataObj(index++, "SaleOrdId", SaleOrdId);
    BindDataObj(index++, "SaleOrdLine", SaleOrdLine);
    BindDataObj(index++, "SaleOrdSubId", SaleOrdSubId);
    EndBindData(index);
}

}  // namespace erp
