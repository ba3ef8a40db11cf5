/*
 * Binds the code, description and price controls of the strip cuts window to the fields of the
 * document's record.
 */
#include "vodezazeduvaz/documents/CTagliContrassegniView.h"

#include "qvserver/components/CalicoreFormats.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/ColumnLink.h"
#include "vodezazeduvaz/documents/DTagliContrassegni.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(CTagliContrassegniView, CMasterFormView)

CTagliContrassegniView::CTagliContrassegniView()
    : CMasterFormView("TagliContrassegni", IDD_TAGLI_CONTRASSEGNI) {}

void CTagliContrassegniView::BuildDataControlLinks() {
    auto* document = GetDocumentAs<DTagliContrassegni>();
    cratestables::TTagliContrassegni* record =
        document ? document->GetTagliContrassegni() : nullptr;
    // Null covers a missing document as well as a missing record, and nothing is linked then.
    if (!record) return;
    LinkColumn(*this, IDC_CUT_CODE, record, record->CutCode, RUNTIME_CLASS(CStrEdit));
    LinkColumn(*this, IDC_CUT_DESCRIPTION, record, record->Description, RUNTIME_CLASS(CStrEdit));
    // The price takes a named format, attached to the control that LinkColumn has just created.
    hubparts::AttachNamedFormat(
        LinkColumn(*this, IDC_CUT_PRICE, record, record->Price, RUNTIME_CLASS(CMoneyEdit)),
        hubparts::szCalicoreDoubleFmt);
}

}  // namespace cratesforms
