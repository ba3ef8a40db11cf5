#include "roviradavorov/dbl/TVehiclesList.h"

#include "roviradavorov/dbl/LocalColumn.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TVehiclesList, TCargoPlanDetail)

// The line's columns are bound without initialising, so that Init runs once, on every column.
TVehiclesList::TVehiclesList(bool init) : TCargoPlanDetail(false) {
    BindRecord();
    if (init) Init();
}

void TVehiclesList::BindRecord() {
    const char* const method = "TVehiclesList::BindRecord";
    int i = GetBindPosition();
    BindLocalColumn(*this, i++, "Vehicle", Vehicle, 21, method);
    BindLocalColumn(*this, i++, "VehicleGrossWeight", VehicleGrossWeight, 0, method);
    BindLocalColumn(*this, i++, "VehicleGrossVolume", VehicleGrossVolume, 0, method);
    BindLocalColumn(*this, i++, "CargoGrossWeight", CargoGrossWeight, 0, method);
    BindLocalColumn(*this, i++, "CargoGrossVolume", CargoGrossVolume, 0, method);
    EndBindData(i);
}

}  // namespace haultables
