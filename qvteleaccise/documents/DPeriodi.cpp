/*
 * Binds the excise period table to a data entry form: the document attaches a master over
 * TPeriodi, and the view reaches that master's record through the document to link its two edit
 * fields.
 */
#include "qvteleaccise/documents/DPeriodi.h"

#include "qvteleaccise/dbl/HKLPeriodi.h"
#include "qvteleaccise/dbl/TPeriodi.h"
#include "qvteleaccise/dbl/TRavvedimenti.h"
#include "qvteleaccise/documents/MasterFormsIds.h"
#include "qvteleaccise/documents/RecordLinks.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace exciseforms {

using excisetables::TPeriodi;

IMPLEMENT_DYNAMIC(DBTPeriodi, DBTExciseCodeMaster)
IMPLEMENT_DYNCREATE(DPeriodi, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(CPeriodiView, CMasterFormView)

DBTPeriodi::DBTPeriodi(CAbstractFormDoc* document)
    : DBTExciseCodeMaster(RUNTIME_CLASS(TPeriodi), document, "Periodi", "period", "Period",
                          RUNTIME_CLASS(excisetables::HKLPeriodi)) {}

TPeriodi* DPeriodi::GetPeriodi() const {
    // Null before a master is attached and also when its record is of another type, so callers
    // must test the result.
    return GetMaster() ? dynamic_cast<TPeriodi*>(GetMaster()->GetRecord()) : nullptr;
}

bool DPeriodi::OnAttachData() {
    SetFormTitle(_TB("Periodi"));
    Attach(new DBTPeriodi(this));
    return GetMaster() != nullptr;
}

CPeriodiView::CPeriodiView() : CMasterFormView("Periodi", IDD_PERIODI) {}

void CPeriodiView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DPeriodi*>(GetUiDocument());
    TPeriodi* r = document ? document->GetPeriodi() : nullptr;
    // Both controls stay unlinked when the view's document is not a DPeriodi or has no record yet.
    if (!r) return;
    LinkRecordColumn(*this, IDC_PER_PERIOD, r, r->Period, RUNTIME_CLASS(CStrEdit));
    LinkRecordColumn(*this, IDC_PER_DESCRIPTION, r, r->Description, RUNTIME_CLASS(CStrEdit));
}

}  // namespace exciseforms
