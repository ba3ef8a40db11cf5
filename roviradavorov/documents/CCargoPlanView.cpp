/*
 * Ties the controls of the cargo plan form to the header record of its document. Links to the
 * plan's own fields come with a control class suited to the type, and vehicle and driver also get
 * a lookup. The descriptions beside those two are read from the lookups' records, and the lines
 * are left to the tab manager added last.
 */
#include "roviradavorov/documents/CCargoPlanView.h"

#include "roviradavorov/dbl/HKLDrivers.h"
#include "roviradavorov/dbl/HKLVehicles.h"
#include "roviradavorov/documents/CCargoPlanTabber.h"
#include "roviradavorov/documents/DCargoPlan.h"
#include "tbgenlib/CTimeEdit.h"
#include "tbgenlib/ParsedControls.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CCargoPlanView, CMasterFormView)

void CCargoPlanView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DCargoPlan*>(GetUiDocument());
    haultables::TCargoPlan* plan = document ? document->GetHeader() : nullptr;
    // Covers both a document of another type and one without a header; no control is linked in
    // either case.
    if (!plan) return;
    AddLink(IDC_CP_NUMBER, "CP_CargoPlan_CargoPlanNo", plan, &plan->CargoPlanNo,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_CP_DATE, "CP_CargoPlan_CargoPlanDate", plan, &plan->CargoPlanDate,
            RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_CP_TIME, "CP_CargoPlan_CargoTime", plan, &plan->CargoTime,
            RUNTIME_CLASS(CTimeEdit));
    AddLink(IDC_CP_DELIVERY_DATE, "CP_CargoPlan_DeliveryDate", plan, &plan->DeliveryDate,
            RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_CP_PART_OF_DAY, "CP_CargoPlan_PartOfDay", plan, &plan->PartOfDay,
            RUNTIME_CLASS(CEnumCombo));
    AddLink(IDC_CP_VEHICLE, "CP_CargoPlan_Vehicle", plan, &plan->Vehicle, RUNTIME_CLASS(CStrEdit),
            document->GetHKLVehicles());
    // The description is no stored column of the plan, so the link names the lookup's record as
    // its source and uses a static control.
    haultables::TVehicles* vehicle = document->GetHKLVehicles()->GetRecord();
    AddLink(IDC_CP_VEHICLE_DESCRI, "Vehicles", vehicle, &vehicle->Description,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_CP_DRIVER, "CP_CargoPlan_Driver", plan, &plan->Driver, RUNTIME_CLASS(CStrEdit),
            document->GetHKLDrivers());
    haultables::TDrivers* driver = document->GetHKLDrivers()->GetRecord();
    AddLink(IDC_CP_DRIVER_DESCRI, "Drivers", driver, &driver->Description,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_CP_TOT_WEIGHT, "CP_CargoPlan_TotGrossWeight", plan, &plan->TotGrossWeight,
            RUNTIME_CLASS(CQuantityEdit));
    AddLink(IDC_CP_TOT_VOLUME, "CP_CargoPlan_TotGrossVolume", plan, &plan->TotGrossVolume,
            RUNTIME_CLASS(CQuantityEdit));
    // The tabber is given by run-time class, and it adds the page with the lines itself.
    AddTabManager(IDC_CP_TABBER, RUNTIME_CLASS(CCargoPlanTabber), "RovirAdAvorov");
}

}  // namespace haulforms
