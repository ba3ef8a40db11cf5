/*
 * Sets up the row that adds loan data to a host item, with the item code marked upper case before
 * the fields are bound and initialised.
 */
#include "rizezudu/dbl/TFreeLoanItems.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TFreeLoanItems, SqlRecord)

TFreeLoanItems::TFreeLoanItems(bool init) : SqlRecord(GetStaticName()) {
    Item.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TFreeLoanItems::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "IsFreeLoan", IsFreeLoan);
    BindDataObj(i++, "Amortization", Amortization);
    EndBindData(i);
}

}  // namespace lendtables
