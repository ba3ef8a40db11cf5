/*
 * Ties the three fields of an expiration kind to their form controls: code and description as
 * text, the pre-warning as a whole number.
 */
#include "roviradavorov/documents/CExpirationsView.h"

#include "roviradavorov/documents/DExpirations.h"
#include "tbgenlib/ParsedControls.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CExpirationsView, CMasterFormView)

void CExpirationsView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DExpirations*>(GetUiDocument());
    haultables::TExpirations* rec = document ? document->GetExpirations() : nullptr;
    // Without an expirations document or its record there is nothing to bind, so no link is added.
    if (!rec) return;
    AddLink(IDC_EXP_EXPIRATION, "VE_Expirations_Expiration", rec, &rec->Expiration,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_EXP_DESCRIPTION, "VE_Expirations_Description", rec, &rec->Description,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_EXP_PRE_WARNING, "VE_Expirations_PreWarning", rec, &rec->PreWarning,
            RUNTIME_CLASS(CLongEdit));
}

}  // namespace haulforms
