/*
 * Builds the record of a supplier's pallet label: the code fields are set to upper case, then the
 * columns are bound, then Init runs if asked for.
 */
#include "qvserver/dbl/TSupplierSSCC.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TSupplierSSCC, SqlRecord)

TSupplierSSCC::TSupplierSSCC(bool init) : SqlRecord(GetStaticName()) {
    // Only these four fields get the setting; Notes, DocNo and GTIN are left without it.
    SuppSSCC.SetUpperCase();
    Supplier.SetUpperCase();
    Pallet.SetUpperCase();
    Customer.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TSupplierSSCC::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "SuppSSCC", SuppSSCC);
    BindDataObj(i++, "Supplier", Supplier);
    BindDataObj(i++, "Pallet", Pallet);
    BindDataObj(i++, "CreationDate", CreationDate);
    BindDataObj(i++, "OpenDate", OpenDate);
    BindDataObj(i++, "ClosedDate", ClosedDate);
    BindDataObj(i++, "Notes", Notes);
    BindDataObj(i++, "AllDelivered", AllDelivered);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "DocNo", DocNo);
    BindDataObj(i++, "GTIN", GTIN);
    // Thirteen columns from position 5 end at 17, so 18 is passed.
    EndBindData(i);
}

}  // namespace hubtables
