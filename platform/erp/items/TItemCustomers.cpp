/*
 * Maps an item's data for one customer to its table. The constructor sets both codes to upper case
 * before it binds the four columns; Init follows only when asked.
 */
#include "erp/items/TItemCustomers.h"

namespace erp {

IMPLEMENT_DYNCREATE(TItemCustomers, SqlRecord)

TItemCustomers::TItemCustomers(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    Customer.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TItemCustomers::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "Customer", Customer);
    BindDataObj(index++, "Price", Price);
    BindDataObj(index++, "DiscountFormula", DiscountFormula);
    EndBindData(index);
}

}  // namespace erp
