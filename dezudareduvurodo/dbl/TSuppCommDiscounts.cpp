#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TSuppCommDiscounts, SqlRecord)

TSuppCommDiscounts::TSuppCommDiscounts(bool init) : SqlRecord(GetStaticName()) {
    Supplier.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TSuppCommDiscounts::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Supplier", Supplier);
    BindDataObj(i++, "FiscalYear", FiscalYear);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "DiscountType", DiscountType);
    BindDataObj(i++, "DiscountValue", DiscountValue);
    BindDataObj(i++, "Startingdate", Startingdate);
    BindDataObj(i++, "Endingdate", Endingdate);
    BindDataObj(i++, "IsDisabled", IsDisabled);
    EndBindData(i);
}

}  // namespace tradetables
