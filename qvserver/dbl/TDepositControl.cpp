/*
 * Binds the six columns that tie a customer and a fiscal year to a document.
 */
#include "qvserver/dbl/TDepositControl.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TDepositControl, SqlRecord)

TDepositControl::TDepositControl(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
    Customer.SetUpperCase();
}

void TDepositControl::BindRecord() {
    // Positions run on from a start p: Customer takes p, DocNo p + 5, and EndBindData gets p + 6.
    int i = GetBindPosition();
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "FiscalYear", FiscalYear);
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "DocDate", DocDate);
    BindDataObj(i++, "DocNo", DocNo);
    EndBindData(i);
}

}  // namespace hubtables
