/*
 * Maps an item and supplier pair to its table, with both codes set to upper case before binding.
 * Passing false to the constructor skips Init.
 */
#include "erp/items/TItemSuppliers.h"

namespace erp {

IMPLEMENT_DYNCREATE(TItemSuppliers, SqlRecord)

TItemSuppliers::TItemSuppliers(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    Supplier.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TItemSuppliers::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "Supplier", Supplier);
    BindDataObj(index++, "Disabled", Disabled);
    EndBindData(index);
}

}  // namespace erp
