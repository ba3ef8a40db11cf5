/*
 * Maps a sale order line to its table columns. The item and unit codes are set to upper case, then
 * the fields are bound in column order, and Init runs last if requested.
 */
#include "erp/sales/TSaleOrdDetails.h"

namespace erp {

IMPLEMENT_DYNCREATE(TSaleOrdDetails, SqlRecord)

TSaleOrdDetails::TSaleOrdDetails(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    UoM.SetUpperCase();
    PacksUoM.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TSaleOrdDetails::BindRecord() {
    // Counting from 0, SaleOrdId is bound at 0 and GrossVolume at 20, and EndBindData gets 21.
    int index = GetBindPosition();
    BindDataObj(index++, "SaleOrdId", SaleOrdId);
    BindDataObj(index++, "Line", Line);
    BindDataObj(index++, "SubId", SubId);
    BindDataObj(index++, "LineType", LineType);
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "UoM", UoM);
    BindDataObj(index++, "Qty", Qty);
    BindDataObj(index++, "UnitValue", UnitValue);
    BindDataObj(index++, "DiscountFormula", DiscountFormula);
    BindDataObj(index++, "NetPrice", NetPrice);
    BindDataObj(index++, "TaxableAmount", TaxableAmount);
    BindDataObj(index++, "PacksUoM", PacksUoM);
    BindDataObj(index++, "Packs", Packs);
    BindDataObj(index++, "ReferenceDocId", ReferenceDocId);
    BindDataObj(index++, "ReferenceLine", ReferenceLine);
    // The quotation line is named by its SubId, while the reference pair just above holds a line
    // number, so the two pairs cannot be matched against their sources in the same way.
    BindDataObj(index++, "CustQuotaId", CustQuotaId);
    BindDataObj(index++, "CustQuotaSubId", CustQuotaSubId);
    BindDataObj(index++, "NetWeight", NetWeight);
    BindDataObj(index++, "GrossWeight", GrossWeight);
    BindDataObj(index++, "GrossVolume", GrossVolume);
    EndBindData(index);
}

}  // namespace erp
