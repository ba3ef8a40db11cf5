/*
 * Titles the tab of a vehicle's expirations and fills it with a single grid, whose rows come from
 * the vehicles document and whose columns come from CVehicleExpirationBodyEdit.
 */
#include "roviradavorov/documents/CVehicleExpirationTabDlg.h"

#include "roviradavorov/documents/CVehicleExpirationBodyEdit.h"
#include "roviradavorov/documents/DVehicles.h"
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/SourceStrings.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CVehicleExpirationTabDlg, CTabDialog)

CVehicleExpirationTabDlg::CVehicleExpirationTabDlg()
    : CTabDialog("ExpirationTabDlg", IDD_VEHICLE_EXPIRATIONS) {}

std::string CVehicleExpirationTabDlg::GetTitle() const {
    return _TB("Scadenze");
}

void CVehicleExpirationTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DVehicles*>(GetUiDocument());
    // The rows belong to the document, so without a vehicles document no grid is linked.
    if (!document) return;
    AddLink(IDC_VEX_GRID, document->GetDBTVehicleExpirations(),
            RUNTIME_CLASS(CVehicleExpirationBodyEdit), nullptr, "VehicleExpiration");
}

}  // namespace haulforms
