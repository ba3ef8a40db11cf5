/*
 * Binds the template's fields to their columns and sets its two codes to upper case.
 */
#include "erp/core/TAccountingTemplates.h"

namespace erp {

IMPLEMENT_DYNCREATE(TAccountingTemplates, SqlRecord)

TAccountingTemplates::TAccountingTemplates(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Template.SetUpperCase();
    SecondAccount.SetUpperCase();
    BindRecord();
    if (init) Init();
}

// Three columns from position n take n to n+2, and EndBindData gets n+3, the position after the
// last.
void TAccountingTemplates::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Template", Template);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "SecondAccount", SecondAccount);
    EndBindData(index);
}

}  // namespace erp
