/*
 * Binds the code and description controls of the verbal documents window to the fields of the
 * document's record.
 */
#include "vodezazeduvaz/documents/CDocumentiVerbaliView.h"

#include "tbgenlib/ParsedControls.h"
#include "tbges/ColumnLink.h"
#include "vodezazeduvaz/documents/DDocumentiVerbali.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(CDocumentiVerbaliView, CMasterFormView)

CDocumentiVerbaliView::CDocumentiVerbaliView()
    : CMasterFormView("Documenti Verbali", IDD_DOCUMENTI_VERBALI) {}

void CDocumentiVerbaliView::BuildDataControlLinks() {
    auto* document = GetDocumentAs<DDocumentiVerbali>();
    cratestables::TDocumentiVerbali* record = document ? document->GetDocumentiVerbali() : nullptr;
    // The record is null both when the document has another type and when it holds no record; the
    // window then stays without links.
    if (!record) return;
    LinkColumn(*this, IDC_VERBAL_DOC, record, record->Doc, RUNTIME_CLASS(CStrEdit));
    LinkColumn(*this, IDC_VERBAL_DESCRIPTION, record, record->Description, RUNTIME_CLASS(CStrEdit));
}

}  // namespace cratesforms
