/*
 * Maps the header of a sale order to its table columns, setting the customer, price list, branch
 * and area codes to upper case before binding. OrderNo is left as it is.
 */
#include "erp/sales/TSalesOrder.h"

namespace erp {

IMPLEMENT_DYNCREATE(TSalesOrder, SqlRecord)

TSalesOrder::TSalesOrder(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    CustSupp.SetUpperCase();
    PriceList.SetUpperCase();
    ShipToBranch.SetUpperCase();
    Area.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TSalesOrder::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "SaleOrdId", SaleOrdId);
    BindDataObj(index++, "OrderNo", OrderNo);
    BindDataObj(index++, "OrderDate", OrderDate);
    BindDataObj(index++, "CustSuppType", CustSuppType);
    BindDataObj(index++, "CustSupp", CustSupp);
    BindDataObj(index++, "TaxableAmount", TaxableAmount);
    BindDataObj(index++, "PriceList", PriceList);
    BindDataObj(index++, "Delivered", Delivered);
    BindDataObj(index++, "Invoiced", Invoiced);
    // The three totals come before ShipToBranch and Area here, though the class declares them
    // after: counting from 0, TotalNetWeight is bound at 9 and Area at 13.
    BindDataObj(index++, "TotalNetWeight", TotalNetWeight);
    BindDataObj(index++, "TotalGrossWeight", TotalGrossWeight);
    BindDataObj(index++, "TotalGrossVolume", TotalGrossVolume);
    BindDataObj(index++, "ShipToBranch", ShipToBranch);
    BindDataObj(index++, "Area", Area);
    EndBindData(index);
}

}  // namespace erp
