/*
 * Maps the item master to its table. The constructor sets the codes to upper case, binds the
 * columns and then calls Init unless told not to; the description keeps its case.
 */
#include "erp/items/TItem.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(TItem, SqlRecord)

TItem::TItem(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false), SaleType(enums::SaleTypeSale) {
    Item.SetUpperCase();
    BaseUoM.SetUpperCase();
    TaxCode.SetUpperCase();
    PurchaseOffset.SetUpperCase();
    SaleOffset.SetUpperCase();
    HomogeneousCtg.SetUpperCase();
    CommodityCtg.SetUpperCase();
    Producer.SetUpperCase();
    // A virtual call made in a constructor runs this class's version, so an override in a derived
    // class would not take part.
    BindRecord();
    if (init) Init();
}

void TItem::BindRecord() {
    // Numbering continues from the base class's position. From n, the 14 columns take n to n+13
    // and EndBindData receives n+14.
    int index = GetBindPosition();
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "BaseUoM", BaseUoM);
    BindDataObj(index++, "BasePrice", BasePrice);
    BindDataObj(index++, "Disabled", Disabled);
    BindDataObj(index++, "IsGood", IsGood);
    BindDataObj(index++, "TaxCode", TaxCode);
    BindDataObj(index++, "HasSuppliers", HasSuppliers);
    BindDataObj(index++, "HomogeneousCtg", HomogeneousCtg);
    BindDataObj(index++, "CommodityCtg", CommodityCtg);
    BindDataObj(index++, "Producer", Producer);
    BindDataObj(index++, "SaleType", SaleType);
    BindDataObj(index++, "PurchaseOffset", PurchaseOffset);
    BindDataObj(index++, "SaleOffset", SaleOffset);
    EndBindData(index);
}

}  // namespace erp
