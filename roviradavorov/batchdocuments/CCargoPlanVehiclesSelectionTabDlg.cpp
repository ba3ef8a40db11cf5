/*
 * Binds the controls of the vehicle page to the wizard document and hands over to the order
 * search. The vehicle code, delivery date and part of day are edited straight in document members,
 * while description, driver, weight and volume are shown from the record of the vehicle lookup.
 * Next then calls the document to fill the order list from these values, and the result decides
 * whether the page is left.
 */
#include "roviradavorov/batchdocuments/CCargoPlanVehiclesSelectionTabDlg.h"

#include "roviradavorov/batchdocuments/BDWizardCargoPlan.h"
#include "roviradavorov/batchdocuments/WizardCargoPlanIds.h"
#include "roviradavorov/dbl/HKLVehicles.h"
#include "roviradavorov/dbl/TVehicles.h"
#include "tbgenlib/ParsedControls.h"

namespace haulbatches {

IMPLEMENT_DYNCREATE(CCargoPlanVehiclesSelectionTabDlg, CWizardTabDialog)

CCargoPlanVehiclesSelectionTabDlg::CCargoPlanVehiclesSelectionTabDlg()
    : CWizardTabDialog("VehiclesSelections", IDD_CP_VEHICLE_SELECTION_PAGE) {}

void CCargoPlanVehiclesSelectionTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDWizardCargoPlan*>(GetUiDocument());
    if (!d || !d->GetHKLAutomezzo()) return;
    AddLink(IDC_CP_VEHICLE, "Automezzo", nullptr, &d->m_Automezzo, RUNTIME_CLASS(CStrEdit),
            d->GetHKLAutomezzo());
    // The display fields below point into the lookup's own record, so they follow the vehicle that
    // record holds.
    haultables::TVehicles* vehicle = d->GetHKLAutomezzo()->GetRecord();
    AddLink(IDC_CP_VEHICLE_DESCRI, "Descrizione", vehicle, &vehicle->Description,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_CP_VEHICLE_DRIVER, "Autista", vehicle, &vehicle->DriverVendor,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_CP_VEHICLE_WEIGHT, "Capacita", vehicle, &vehicle->GrossWeight,
            RUNTIME_CLASS(CQuantityStatic));
    AddLink(IDC_CP_VEHICLE_VOLUME, "Cubaggio", vehicle, &vehicle->GrossVolume,
            RUNTIME_CLASS(CQuantityStatic));
    AddLink(IDC_CP_DELIVERY_DATE, "DataConsegna", nullptr, &d->m_DataConsegna,
            RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_CP_PART_OF_DAY, "MattinaPomeriggio", nullptr, &d->m_MattinaPomeriggio,
            RUNTIME_CLASS(CEnumCombo));
}

// The orders are listed on the way to the next page: with none, the wizard stays.
int CCargoPlanVehiclesSelectionTabDlg::OnWizardNext() {
    auto* d = dynamic_cast<BDWizardCargoPlan*>(GetUiDocument());
    // A nonzero result becomes 0 and lets the wizard go on; zero, or a document of another type,
    // becomes 1.
    return d && d->RiempiListaOrdini() ? 0 : 1;
}

}  // namespace haulbatches
