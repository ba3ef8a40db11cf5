/*
 * Shows how many rows the rebuild of the intervention numbers has changed. The one control is
 * linked straight to the document's counter and is static, so the user can't edit it.
 */
#include "rizezudu/batchdocuments/CRicostruzioneIdView.h"

#include "rizezudu/batchdocuments/BDRicostruzioneId.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CRicostruzioneIdView, CMasterFormView)

CRicostruzioneIdView::CRicostruzioneIdView()
    : CMasterFormView("RicostruzioneMobile", IDD_RICOSTRUZIONE_ID) {}

// Null when the view has no document or one of another type, so callers test the result.
BDRicostruzioneId* CRicostruzioneIdView::GetDocument() {
    return dynamic_cast<BDRicostruzioneId*>(GetUiDocument());
}

void CRicostruzioneIdView::BuildDataControlLinks() {
    BDRicostruzioneId* d = GetDocument();
    if (!d) return;
    AddLink(IDC_RICOSTRUZIONE_ID_MODIFICATI, _TB("Modificati"), nullptr, &d->GetModificati(),
            RUNTIME_CLASS(CLongStatic));
}

}  // namespace lendbatches
