/*
 * Binds the main vehicle form to its document. Plain columns are linked from a table, while driver
 * and storage are linked one by one because they also need a lookup. Their descriptions are read
 * from the lookups' records, not from the vehicle's. The tabbed pages are added last.
 */
#include "roviradavorov/documents/CVehiclesView.h"

#include "erp/core/HKLStorages.h"
#include "roviradavorov/dbl/HKLDrivers.h"
#include "roviradavorov/documents/CVehiclesTabber.h"
#include "roviradavorov/documents/DVehicles.h"
#include "tbgenlib/ParsedControls.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CVehiclesView, CMasterFormView)

haultables::TVehicles* CVehiclesView::GetVehicles() {
    // Gives null when the view's document is missing or is not a DVehicles, and callers must test
    // for that.
    auto* document = dynamic_cast<DVehicles*>(GetUiDocument());
    return document ? document->GetVehicles() : nullptr;
}

void CVehiclesView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DVehicles*>(GetUiDocument());
    haultables::TVehicles* rec = GetVehicles();
    // A non-null rec also proves that document is non-null, since GetVehicles makes the same cast;
    // the code below uses document without a further test.
    if (!rec) return;
    const struct {
        UINT id;
        const char* name;
        DataObj* column;
        const CRuntimeClass* control;
    } links[] = {
        {IDC_VEH_VEHICLE, "VE_Vehicles_Vehicle", &rec->Vehicle, RUNTIME_CLASS(CStrEdit)},
        {IDC_VEH_DESCRIPTION, "VE_Vehicles_Description", &rec->Description,
         RUNTIME_CLASS(CStrEdit)},
        {IDC_VEH_GROSS_WEIGHT, "VE_Vehicles_GrossWeight", &rec->GrossWeight,
         RUNTIME_CLASS(CQuantityEdit)},
        {IDC_VEH_GROSS_VOLUME, "VE_Vehicles_GrossVolume", &rec->GrossVolume,
         RUNTIME_CLASS(CQuantityEdit)},
        {IDC_VEH_PLATE, "VE_Vehicles_VehiclePlate", &rec->VehiclePlate, RUNTIME_CLASS(CStrEdit)},
        {IDC_VEH_ENGINE, "VE_Vehicles_Engine", &rec->Engine, RUNTIME_CLASS(CBoolButton)},
        {IDC_VEH_TRAILER, "VE_Vehicles_Trailer", &rec->Trailer, RUNTIME_CLASS(CBoolButton)},
        {IDC_VEH_TYPE, "VE_Vehicles_VehicleType", &rec->VehicleType, RUNTIME_CLASS(CEnumCombo)},
        {IDC_VEH_DISABLED, "VE_Vehicles_IsDisabled", &rec->IsDisabled, RUNTIME_CLASS(CBoolButton)},
    };
    // A new plain column needs only a row in the table above; one with a lookup needs its own
    // AddLink call, as the table has no place for it.
    for (const auto& link : links) AddLink(link.id, link.name, rec, link.column, link.control);
    AddLink(IDC_VEH_DRIVER, "VE_Vehicles_DriverVendor", rec, &rec->DriverVendor,
            RUNTIME_CLASS(CStrEdit), document->GetHKLDrivers());
    // The description control points into the lookup's own record, so GetRecord must return a
    // record here and the lookup must outlive the link.
    haultables::TDrivers* driver = document->GetHKLDrivers()->GetRecord();
    AddLink(IDC_VEH_DRIVER_DESCRI, "Drivers", driver, &driver->Description,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_VEH_STORAGE, "VE_Vehicles_Storage", rec, &rec->Storage, RUNTIME_CLASS(CStrEdit),
            document->GetHKLStorages());
    erp::TStorages* storage = document->GetHKLStorages()->GetRecord();
    AddLink(IDC_VEH_STORAGE_DESCRI, "DepositoMagazzino", storage, &storage->Description,
            RUNTIME_CLASS(CStrStatic));
    AddTabManager(IDC_VEH_TABBER, RUNTIME_CLASS(CVehiclesTabber), "Automezzi");
}

}  // namespace haulforms
