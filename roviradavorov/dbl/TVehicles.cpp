/*
 * Binds the vehicle record's twelve table columns from the record's bind position, then the
 * driver's name as a local column, with one running index giving each its place.
 */
#include "roviradavorov/dbl/TVehicles.h"

#include "roviradavorov/dbl/LocalColumn.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TVehicles, SqlRecord)

TVehicles::TVehicles(bool init) : SqlRecord(GetStaticName()) {
    Vehicle.SetUpperCase();
    // During construction this call reaches TVehicles::BindRecord even if a derived class
    // overrides it, so a derived constructor must bind its own columns.
    BindRecord();
    if (init) Init();
}

void TVehicles::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Vehicle", Vehicle);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "GrossWeight", GrossWeight);
    BindDataObj(i++, "GrossVolume", GrossVolume);
    BindDataObj(i++, "VehiclePlate", VehiclePlate);
    BindDataObj(i++, "Engine", Engine);
    BindDataObj(i++, "Trailer", Trailer);
    BindDataObj(i++, "VehicleType", VehicleType);
    BindDataObj(i++, "Image", Image);
    BindDataObj(i++, "DriverVendor", DriverVendor);
    BindDataObj(i++, "IsDisabled", IsDisabled);
    BindDataObj(i++, "Storage", Storage);
    BindLocalColumn(*this, i++, "DescriDriver", DescriDriver, 32, "TVehicles::BindRecord");
    EndBindData(i);
}

}  // namespace haultables
