/*
 * Ties code, description and notes of a turn to text controls, using the record that GetTurn
 * fetches from the form's document.
 */
#include "roviradavorov/documents/CTurnsView.h"

#include "roviradavorov/documents/DTurns.h"
#include "tbgenlib/ParsedControls.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CTurnsView, CMasterFormView)

haultables::TTurns* CTurnsView::GetTurn() {
    auto* document = dynamic_cast<DTurns*>(GetUiDocument());
    return document ? document->GetTurns() : nullptr;
}

void CTurnsView::BuildDataControlLinks() {
    haultables::TTurns* rec = GetTurn();
    // Null when the document is of another type or has no record; the form then gets no links.
    if (!rec) return;
    AddLink(IDC_TRN_TURN, "CP_Turns_VehicleTurn", rec, &rec->VehicleTurn, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_TRN_DESCRIPTION, "CP_Turns_Description", rec, &rec->Description,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_TRN_NOTES, "CP_Turns_Notes", rec, &rec->Notes, RUNTIME_CLASS(CStrEdit));
}

}  // namespace haulforms
