/*
 * Binds the controls of the plan copy form to the fields of its document, so that what the user
 * enters lands directly in the members the document works with. The two supplier codes are linked
 * together with their hot links, and the company names shown beside them come from the records of
 * those hot links.
 */
#include "dezudareduvurodo/batchdocuments/CCopiaPianoView.h"

#include "dezudareduvurodo/batchdocuments/BDCopiaPiano.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/TCustSupp.h"
#include "tbgenlib/ParsedControls.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CCopiaPianoView, CMasterFormView)

CCopiaPianoView::CCopiaPianoView() : CMasterFormView("CopiaPiano", IDD_COPIA_PIANO) {}

void CCopiaPianoView::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDCopiaPiano*>(GetUiDocument());
    // The hot links must exist before the controls are linked, since their records are
    // dereferenced below; otherwise no link is made.
    if (!d || !d->GetHKLFromSupp()) return;
    AddLink(IDC_CP_PLAN_DATE, "PlanDate", nullptr, &d->PlanDate, RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_CP_ALL, "AllSup", nullptr, &d->AllSup, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_CP_SEL, "SuppSel", nullptr, &d->SuppSel, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_CP_FROM, "FromSupp", nullptr, &d->FromSupp, RUNTIME_CLASS(CStrEdit),
            d->GetHKLFromSupp());
    // The name is bound to the hot link's own record, not to a copy in the document.
    erp::TCustSupp* from = d->GetHKLFromSupp()->GetRecord();
    AddLink(IDC_CP_FROM_NAME, "FromSuppCompName", from, &from->CompanyName,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_CP_TO, "ToSupp", nullptr, &d->ToSupp, RUNTIME_CLASS(CStrEdit), d->GetHKLToSupp());
    erp::TCustSupp* to = d->GetHKLToSupp()->GetRecord();
    AddLink(IDC_CP_TO_NAME, "ToSuppCompName", to, &to->CompanyName, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_CP_DA_DATA, "DaData", nullptr, &d->DaData, RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_CP_A_DATA, "AData", nullptr, &d->AData, RUNTIME_CLASS(CDateEdit));
}

}  // namespace tradebatches
