/*
 * Ties the tab of hourly costs to the technician's document by linking the rows from
 * GetDBTTechnicianCosts to a CTechnicianCostsBodyEdit grid, which defines its own columns.
 */
#include "rizezudu/documents/CTechnicianCostsTabDlg.h"

#include "rizezudu/documents/CTechnicianCostsBodyEdit.h"
#include "rizezudu/documents/DTecniciRizezudu.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgeneric/SourceStrings.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CTechnicianCostsTabDlg, CTabDialog)

CTechnicianCostsTabDlg::CTechnicianCostsTabDlg()
    : CTabDialog("TechnicianCosts", IDD_TECHNICIAN_COSTS) {}

std::string CTechnicianCostsTabDlg::GetTitle() const {
    return _TB("Costi Orari");
}

void CTechnicianCostsTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DTecniciRizezudu*>(GetUiDocument());
    // The rows exist only on a DTecniciRizezudu, so under another document nothing is linked.
    if (!document) return;
    AddLink(IDC_TECHNICIAN_COSTS, document->GetDBTTechnicianCosts(),
            RUNTIME_CLASS(CTechnicianCostsBodyEdit), nullptr, "TechnicianCosts");
}

}  // namespace lendforms
