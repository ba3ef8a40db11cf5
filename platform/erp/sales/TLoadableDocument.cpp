/*
 * Builds a record for use in memory: its fields go through BindLocalDataObj, none through
 * BindDataObj. The document number and the customer are bound with lengths of 20 and 12.
 */
#include "erp/sales/TLoadableDocument.h"

namespace erp {

IMPLEMENT_DYNCREATE(TLoadableDocument, SqlRecord)

TLoadableDocument::TLoadableDocument(bool init) : SqlRecord("") {
    l_Customer.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TLoadableDocument::BindRecord() {
    int index = GetBindPosition();
    BindLocalDataObj(index++, "Selected", l_Selected);
    BindLocalDataObj(index++, "DocId", l_DocId);
    BindLocalDataObj(index++, "DocNo", l_DocNo, 20);
    BindLocalDataObj(index++, "DocDate", l_DocDate);
    BindLocalDataObj(index++, "Customer", l_Customer, 12);
    EndBindData(index);
}

}  // namespace erp
