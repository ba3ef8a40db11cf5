/*
 * Extends the code and description form with the box for the template's second account, found
 * through the document's master record.
 */
#include "erp/core/CAccountingTemplatesView.h"

#include "erp/core/TAccountingTemplates.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"

namespace erp {

IMPLEMENT_DYNCREATE(CAccountingTemplatesView, CCodeDescriptionView)

void CAccountingTemplatesView::BuildDataControlLinks() {
    CCodeDescriptionView::BuildDataControlLinks();
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    // The cast yields null when the master holds another record class; the form then keeps just
    // the links the base made.
    auto* record = document && document->GetMaster()
                       ? dynamic_cast<TAccountingTemplates*>(document->GetMaster()->GetRecord())
                       : nullptr;
    if (!record) return;
    // The link's name joins table and column, as the base does for its two boxes.
    AddLink(10548, record->GetTableName() + "_SecondAccount", record, &record->SecondAccount,
            RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
