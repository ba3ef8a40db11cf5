/*
 * Binds the turn's code, description and notes, after setting the code to upper case and before
 * running Init.
 */
#include "roviradavorov/dbl/TTurns.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TTurns, SqlRecord)

TTurns::TTurns(bool init) : SqlRecord(GetStaticName()) {
    VehicleTurn.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TTurns::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "VehicleTurn", VehicleTurn);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Notes", Notes);
    EndBindData(i);
}

}  // namespace haultables
