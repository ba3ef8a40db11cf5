/*
 * Registers the pages of the vehicle form, each with its dialog id.
 */
#include "roviradavorov/documents/CVehiclesTabber.h"

#include "roviradavorov/documents/CVehicleExpirationTabDlg.h"
#include "roviradavorov/documents/CVehicleImageTabDlg.h"
#include "roviradavorov/documents/CVehicleTurnsTabDlg.h"
#include "roviradavorov/documents/DocumentsIds.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CVehiclesTabber, CTabManager)

void CVehiclesTabber::Customize() {
    AddDialog(RUNTIME_CLASS(CVehicleExpirationTabDlg), IDD_VEHICLE_EXPIRATIONS);
    // The picture and turns pages pass these same ids to their own constructors, so keep the two
    // places in step.
    AddDialog(RUNTIME_CLASS(CVehicleImageTabDlg), IDD_VEHICLE_IMAGE);
    AddDialog(RUNTIME_CLASS(CVehicleTurnsTabDlg), IDD_VEHICLE_TURNS);
}

}  // namespace haulforms
