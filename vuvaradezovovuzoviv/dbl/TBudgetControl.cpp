/*
 * Ties the record of a customer's budget credit note to its table, binding the fields before any
 * initialisation.
 */
#include "vuvaradezovovuzoviv/dbl/TBudgetControl.h"

namespace pacttables {

IMPLEMENT_DYNCREATE(TBudgetControl, SqlRecord)

TBudgetControl::TBudgetControl(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TBudgetControl::BindRecord() {
    // Six columns follow, so EndBindData receives the start plus 6.
    int i = GetBindPosition();
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "FiscalYear", FiscalYear);
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "DocDate", DocDate);
    BindDataObj(i++, "DocNo", DocNo);
    EndBindData(i);
}

}  // namespace pacttables
