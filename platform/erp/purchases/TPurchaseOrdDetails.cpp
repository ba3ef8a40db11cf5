/*
 * Maps the lines of a purchase order to their table. The constructor sets the code members to
 * upper case, binds each member to its column and initialises the record when asked to.
 */
#include "erp/purchases/TPurchaseOrdDetails.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPurchaseOrdDetails, SqlRecord)

TPurchaseOrdDetails::TPurchaseOrdDetails(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // The four codes get the setting; Description and DiscountFormula do not, being free text and
    // a formula.
    Item.SetUpperCase();
    UoM.SetUpperCase();
    Supplier.SetUpperCase();
    PacksUoM.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TPurchaseOrdDetails::BindRecord() {
    // A new column needs its own index++ before EndBindData, which takes the final count.
    int index = GetBindPosition();
    BindDataObj(index++, "PurchaseOrdId", PurchaseOrdId);
    BindDataObj(index++, "Line", Line);
    BindDataObj(index++, "LineType", LineType);
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "UoM", UoM);
    BindDataObj(index++, "Qty", Qty);
    BindDataObj(index++, "UnitValue", UnitValue);
    BindDataObj(index++, "DiscountFormula", DiscountFormula);
    BindDataObj(index++, "NetPrice", NetPrice);
    BindDataObj(index++, "LineAmount", LineAmount);
    BindDataObj(index++, "Supplier", Supplier);
    BindDataObj(index++, "PurchaseType", PurchaseType);
    BindDataObj(index++, "PacksUoM", PacksUoM);
    BindDataObj(index++, "Packs", Packs);
    BindDataObj(index++, "NetWeight", NetWeight);
    BindDataObj(index++, "GrossWeight", GrossWeight);
    BindDataObj(index++, "GrossVolume", GrossVolume);
    BindDataObj(index++, "SubId", SubId);
    EndBindData(index);
}

}  // namespace erp
