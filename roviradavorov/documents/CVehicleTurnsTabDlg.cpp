/*
 * Builds the vehicle form's page of turns, which holds a single grid fed by the document's turn
 * rows.
 */
#include "roviradavorov/documents/CVehicleTurnsTabDlg.h"

#include "roviradavorov/documents/CVehicleTurnsBodyEdit.h"
#include "roviradavorov/documents/DVehicles.h"
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/SourceStrings.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CVehicleTurnsTabDlg, CTabDialog)

CVehicleTurnsTabDlg::CVehicleTurnsTabDlg() : CTabDialog("VehicleTurns", IDD_VEHICLE_TURNS) {}

std::string CVehicleTurnsTabDlg::GetTitle() const {
    return _TB("Giri");
}

void CVehicleTurnsTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DVehicles*>(GetUiDocument());
    // In a document of another type the page stays without its grid, because the rows come from
    // DVehicles.
    if (!document) return;
    AddLink(IDC_VTU_GRID, document->GetDBTVehicleTurns(), RUNTIME_CLASS(CVehicleTurnsBodyEdit),
            nullptr, "VehicleTurns");
}

}  // namespace haulforms
