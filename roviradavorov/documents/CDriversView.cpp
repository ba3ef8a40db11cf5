/*
 * Ties the controls of the drivers form to the driver record held by its document. The vehicle
 * code is edited with a lookup, and the description next to it comes from that lookup's record.
 */
#include "roviradavorov/documents/CDriversView.h"

#include "roviradavorov/dbl/HKLVehicles.h"
#include "roviradavorov/documents/DDrivers.h"
#include "tbgenlib/ParsedControls.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CDriversView, CMasterFormView)

haultables::TDrivers* CDriversView::GetDrivers() {
    // The cast gives null when the form has no drivers document, and that null is passed on to the
    // caller.
    auto* document = dynamic_cast<DDrivers*>(GetUiDocument());
    return document ? document->GetDrivers() : nullptr;
}

void CDriversView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DDrivers*>(GetUiDocument());
    haultables::TDrivers* rec = GetDrivers();
    // This one test covers the document as well: GetDrivers returns a record only when the same
    // cast succeeded, so document can be used below.
    if (!rec) return;
    AddLink(IDC_DRV_DRIVER, "VE_Drivers_Driver", rec, &rec->Driver, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_DRV_DESCRIPTION, "VE_Drivers_Description", rec, &rec->Description,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_DRV_ADDRESS, "VE_Drivers_Address", rec, &rec->Address, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_DRV_TELEPHONE, "VE_Drivers_Telephone", rec, &rec->Telephone,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_DRV_MOBILE, "VE_Drivers_Mobile", rec, &rec->Mobile, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_DRV_LICENCE, "VE_Drivers_LicenceType", rec, &rec->LicenceType,
            RUNTIME_CLASS(CEnumCombo));
    AddLink(IDC_DRV_VEHICLE, "VE_Drivers_Vehicle", rec, &rec->Vehicle, RUNTIME_CLASS(CStrEdit),
            document->GetHKLVehicles());
    // The description is a field of the vehicle record, not of the driver, hence the different
    // record in the link.
    haultables::TVehicles* vehicle = document->GetHKLVehicles()->GetRecord();
    AddLink(IDC_DRV_VEHICLE_DESCRI, "Description", vehicle, &vehicle->Description,
            RUNTIME_CLASS(CStrStatic));
}

}  // namespace haulforms
