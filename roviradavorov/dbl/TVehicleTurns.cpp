#include "roviradavorov/dbl/TVehicleTurns.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TVehicleTurns, SqlRecord)

// The vehicle code is kept as the vehicles document writes it; comparisons ignore case.
TVehicleTurns::TVehicleTurns(bool init) : SqlRecord(GetStaticName()) {
    VehicleTurn.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TVehicleTurns::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "Vehicle", Vehicle);
    BindDataObj(i++, "VehicleTurn", VehicleTurn);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Notes", Notes);
    EndBindData(i);
}

}  // namespace haultables
