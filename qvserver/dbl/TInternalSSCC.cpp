/*
 * Binds an internal pallet label to its table. Upper case is set on the label code and the
 * customer before binding, and Init runs last, if asked.
 */
#include "qvserver/dbl/TInternalSSCC.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TInternalSSCC, SqlRecord)

TInternalSSCC::TInternalSSCC(bool init) : SqlRecord(GetStaticName()) {
    InternalSSCC.SetUpperCase();
    Customer.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TInternalSSCC::BindRecord() {
    // Twelve columns run from p for InternalSSCC to p + 11 for GTIN, so EndBindData gets p + 12.
    int i = GetBindPosition();
    BindDataObj(i++, "InternalSSCC", InternalSSCC);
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
    EndBindData(i);
}

}  // namespace hubtables
