/*
 * Shows the loaded vehicles on the last wizard page and starts the generation of the plans from
 * it. BuildDataControlLinks ties the grid to the document's vehicles list, and OnWizardNext passes
 * control to the document.
 */
#include "roviradavorov/batchdocuments/CVehiclesListTabDlg.h"

#include "roviradavorov/batchdocuments/BDWizardCargoPlan.h"
#include "roviradavorov/batchdocuments/CVehiclesListBodyEdit.h"
#include "roviradavorov/batchdocuments/WizardCargoPlanIds.h"

namespace haulbatches {

IMPLEMENT_DYNCREATE(CVehiclesListTabDlg, CWizardTabDialog)

CVehiclesListTabDlg::CVehiclesListTabDlg()
    : CWizardTabDialog("VehiclesList", IDD_CP_VEHICLES_PAGE) {}

void CVehiclesListTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDWizardCargoPlan*>(GetUiDocument());
    if (!d || !d->GetVehiclesList()) return;
    AddLink(IDC_CP_VEHICLES_GRID, d->GetVehiclesList(), RUNTIME_CLASS(CVehiclesListBodyEdit),
            nullptr, "VehiclesListBody");
}

// The plans are generated; the wizard has no page after this one.
int CVehiclesListTabDlg::OnWizardNext() {
    if (auto* d = dynamic_cast<BDWizardCargoPlan*>(GetUiDocument())) d->EseguiRovirAdAvorov();
    // The answer is 0 whether or not a wizard document was found to run.
    return 0;
}

}  // namespace haulbatches
