/*
 * Binds the code and description controls of the tributes window to the fields of the document's
 * record.
 */
#include "vodezazeduvaz/documents/CTributiView.h"

#include "tbgenlib/ParsedControls.h"
#include "tbges/ColumnLink.h"
#include "vodezazeduvaz/documents/DTributi.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(CTributiView, CMasterFormView)

CTributiView::CTributiView() : CMasterFormView("Tributi", IDD_TRIBUTI) {}

void CTributiView::BuildDataControlLinks() {
    auto* document = GetDocumentAs<DTributi>();
    cratestables::TTributi* record = document ? document->GetTributi() : nullptr;
    // With no document or no record there is no field to bind to, so the controls stay unlinked.
    if (!record) return;
    LinkColumn(*this, IDC_TRIBUTE, record, record->Tribute, RUNTIME_CLASS(CStrEdit));
    LinkColumn(*this, IDC_TRIBUTE_DESCRIPTION, record, record->Description,
               RUNTIME_CLASS(CStrEdit));
}

}  // namespace cratesforms
