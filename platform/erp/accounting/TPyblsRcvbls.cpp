/*
 * Ties the payables header's fields to their table columns and makes its customer or supplier code
 * upper case.
 */
#include "erp/accounting/TPyblsRcvbls.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPyblsRcvbls, SqlRecord)

TPyblsRcvbls::TPyblsRcvbls(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    CustSupp.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TPyblsRcvbls::BindRecord() {
    int index = GetBindPosition();
    // DPayables passes this same name to its header and its instalments, and the id lookup throws
    // if it differs.
    BindDataObj(index++, "PymtSchedId", PymtSchedId);
    BindDataObj(index++, "CustSupp", CustSupp);
    BindDataObj(index++, "DocumentId", DocumentId);
    BindDataObj(index++, "DocumentType", DocumentType);
    BindDataObj(index++, "DocNo", DocNo);
    BindDataObj(index++, "DocumentDate", DocumentDate);
    BindDataObj(index++, "TotalAmount", TotalAmount);
    BindDataObj(index++, "TotalEdited", TotalEdited);
    BindDataObj(index++, "ToRecalculate", ToRecalculate);
    EndBindData(index);
}

}  // namespace erp
