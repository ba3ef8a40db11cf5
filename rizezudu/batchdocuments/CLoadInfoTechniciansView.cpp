/*
 * Connects the detail form's controls to the values of its document. The header values are linked
 * first, with static controls, and then the grid of interventions is created on the document's
 * DBT. The grid goes back to the document through SetBodyEdit, so the document can reach it later.
 */
#include "rizezudu/batchdocuments/CLoadInfoTechniciansView.h"

#include "rizezudu/batchdocuments/CLoadInfoTechniciansEdit.h"
#include "rizezudu/batchdocuments/DBTLoadInfoTechnicians.h"
#include "rizezudu/batchdocuments/DLoadInfoTechnicians.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ParsedControls.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CLoadInfoTechniciansView, CMasterFormView)

CLoadInfoTechniciansView::CLoadInfoTechniciansView()
    : CMasterFormView("Impegno Tecnico", IDD_LOAD_INFO_TECHNICIANS) {}

void CLoadInfoTechniciansView::BuildDataControlLinks() {
    auto* d = GetDocumentAs<DLoadInfoTechnicians>();
    // Without a document of the expected type the form is left with no links.
    if (!d) return;
    AddLink(IDC_LIT_TECHNICIAN, "Technician", nullptr, &d->GetTechnician(),
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_LIT_TECHNICIAN_NAME, "TechnicianName", nullptr, &d->GetTechnicianName(),
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_LIT_FROM_DATE, "FromDate", nullptr, &d->GetFromDate(), RUNTIME_CLASS(CDateStatic));
    AddLink(IDC_LIT_TO_DATE, "ToDate", nullptr, &d->GetToDate(), RUNTIME_CLASS(CDateStatic));
    AddLink(IDC_LIT_DISPLAY_TYPE, "DisplayType", nullptr, &d->GetDisplayType(),
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_LIT_TOTAL_HOURS, "TotalHours", nullptr, &d->GetTotalHours(),
            RUNTIME_CLASS(CQuantityStatic));
    // The header fields are already linked here, so a document without a DBT still shows them and
    // lacks only the grid.
    if (!d->GetDBT()) return;
    d->SetBodyEdit(AddLink(IDC_LIT_BODY, d->GetDBT(), RUNTIME_CLASS(CLoadInfoTechniciansEdit),
                           nullptr, "Impegni Tecnico"));
}

}  // namespace lendbatches
