/*
 * Gives the technician's form its one tab, registering the costs dialog with the same resource id
 * that the dialog's constructor uses.
 */
#include "rizezudu/documents/CTecniciRizezuduTabManager.h"

#include "rizezudu/documents/CTechnicianCostsTabDlg.h"
#include "rizezudu/documents/LendFormsIds.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CTecniciRizezuduTabManager, CTabManager)

void CTecniciRizezuduTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CTechnicianCostsTabDlg), IDD_TECHNICIAN_COSTS);
}

}  // namespace lendforms
