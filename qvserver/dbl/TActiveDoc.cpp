/*
 * Ties the five fields of the active-document record to their columns by name, with the customer
 * code set to upper case before binding and initialised only on request.
 */
#include "qvserver/dbl/TActiveDoc.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TActiveDoc, SqlRecord)

TActiveDoc::TActiveDoc(bool init) : SqlRecord(GetStaticName()) {
    Customer.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TActiveDoc::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "CompName", CompName);
    BindDataObj(i++, "ActiveDDN", ActiveDDN);
    BindDataObj(i++, "ActiveAccInvoice", ActiveAccInvoice);
    BindDataObj(i++, "ActiveReceipt", ActiveReceipt);
    EndBindData(i);
}

}  // namespace hubtables
