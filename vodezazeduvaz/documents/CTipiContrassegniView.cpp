/*
 * Binds the code and description controls of the strip types window to the fields of the
 * document's record.
 */
#include "vodezazeduvaz/documents/CTipiContrassegniView.h"

#include "tbgenlib/ParsedControls.h"
#include "tbges/ColumnLink.h"
#include "vodezazeduvaz/documents/DTipiContrassegni.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(CTipiContrassegniView, CMasterFormView)

CTipiContrassegniView::CTipiContrassegniView()
    : CMasterFormView("TipiContrassegni", IDD_TIPI_CONTRASSEGNI) {}

void CTipiContrassegniView::BuildDataControlLinks() {
    auto* document = GetDocumentAs<DTipiContrassegni>();
    cratestables::TTipiContrassegni* record = document ? document->GetTipiContrassegni() : nullptr;
    // The conditional above turns a missing document into a null record, so one test is enough
    // before the fields are used.
    if (!record) return;
    LinkColumn(*this, IDC_TYPE_CODE, record, record->TypeCode, RUNTIME_CLASS(CStrEdit));
    LinkColumn(*this, IDC_TYPE_DESCRIPTION, record, record->Description, RUNTIME_CLASS(CStrEdit));
}

}  // namespace cratesforms
