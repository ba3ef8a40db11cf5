/*
 * Sets up the accounting templates document: its title and one block of data over
 * TAccountingTemplates records.
 */
#include "erp/core/DAccountingTemplates.h"

#include "erp/core/DBTCodeDescription.h"
#include "erp/core/TAccountingTemplates.h"

namespace erp {

IMPLEMENT_DYNCREATE(DAccountingTemplates, CAbstractFormDoc)

bool DAccountingTemplates::OnAttachData() {
    SetFormTitle("Accounting templates");
    // The record class is handed over as a run-time class, so the general block needs no subclass
    // for this table.
    Attach(new DBTCodeDescription(RUNTIME_CLASS(TAccountingTemplates), this, "AccountingTemplates",
                                  "accounting template"));
    return true;
}

}  // namespace erp
