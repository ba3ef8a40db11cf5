/*
 * Binds the record of empties postings still due to its table columns on construction.
 */
#include "qvserver/dbl/TVuotiDaRegistrare.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TVuotiDaRegistrare, SqlRecord)

TVuotiDaRegistrare::TVuotiDaRegistrare(bool init) : SqlRecord(GetStaticName()) {
    // The three code fields take upper case; the remaining fields are numbers.
    Item.SetUpperCase();
    Storage.SetUpperCase();
    Customer.SetUpperCase();
    BindRecord();
    // Passing false skips Init, but the fields are bound either way, because BindRecord has
    // already run.
    if (init) Init();
}

void TVuotiDaRegistrare::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "FiscalYear", FiscalYear);
    BindDataObj(i++, "FiscalPeriod", FiscalPeriod);
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Storage", Storage);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "DeliveredQty", DeliveredQty);
    BindDataObj(i++, "ReturnedQty", ReturnedQty);
    BindDataObj(i++, "EntryId", EntryId);
    EndBindData(i);
}

}  // namespace hubtables
