/*
 * Sets up the columns of the loaded-vehicles grid over the rows of a DBTVehiclesList. Customize
 * binds them to the list's prototype record, with the vehicle's own weight and volume limits
 * beside the weight and volume of its cargo. The data columns use static controls, so the one
 * change the grid itself leaves open is deleting a row.
 */
#include "roviradavorov/batchdocuments/CVehiclesListBodyEdit.h"

#include "roviradavorov/batchdocuments/DBTVehiclesList.h"
#include "roviradavorov/batchdocuments/WizardCargoPlanIds.h"
#include "roviradavorov/dbl/TVehiclesList.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace haulbatches {

IMPLEMENT_DYNCREATE(CVehiclesListBodyEdit, CBodyEdit)

CVehiclesListBodyEdit::CVehiclesListBodyEdit() : CBodyEdit("VehiclesListBody") {}

void CVehiclesListBodyEdit::Customize() {
    const auto* rows = dynamic_cast<DBTVehiclesList*>(GetRows());
    haultables::TVehiclesList* rec = rows ? rows->GetPrototype() : nullptr;
    // Without a prototype of the expected type no column is added, since each one needs the
    // address of a field in rec.
    if (!TB_ASSERT(rec, "CVehiclesListBodyEdit::Customize")) return;
    EnableAddRow(false);
    EnableInsertRow(false);
    EnableDeleteRow(true);
    AddColumn("Automezzo", _TB("Automezzo"), 0, IDC_CP_VL_VEHICLE, &rec->Vehicle,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("CapacitaMezzo", _TB("Capacità Mezzo"), 0, IDC_CP_VL_CAPACITY,
              &rec->VehicleGrossWeight, RUNTIME_CLASS(CQuantityStatic));
    AddColumn("GrossVolumeMezzo", _TB("Cubaggio Mezzo"), 0, IDC_CP_VL_VOLUME,
              &rec->VehicleGrossVolume, RUNTIME_CLASS(CQuantityStatic));
    AddColumn("CapacitaPDC", _TB("Capacità PDC"), 0, IDC_CP_VL_CARGO_WEIGHT, &rec->CargoGrossWeight,
              RUNTIME_CLASS(CQuantityStatic));
    AddColumn("GrossVolumePDC", _TB("Cubaggio PDC"), 0, IDC_CP_VL_CARGO_VOLUME,
              &rec->CargoGrossVolume, RUNTIME_CLASS(CQuantityStatic));
}

}  // namespace haulbatches
