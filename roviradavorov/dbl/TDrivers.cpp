/*
 * Binds the driver record to its seven columns. The constructor sets the code to upper case, then
 * binds, and runs Init last, so that it finds the columns bound.
 */
#include "roviradavorov/dbl/TDrivers.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TDrivers, SqlRecord)

TDrivers::TDrivers(bool init) : SqlRecord(GetStaticName()) {
    Driver.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TDrivers::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Driver", Driver);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Address", Address);
    BindDataObj(i++, "Telephone", Telephone);
    BindDataObj(i++, "Mobile", Mobile);
    BindDataObj(i++, "LicenceType", LicenceType);
    BindDataObj(i++, "Vehicle", Vehicle);
    EndBindData(i);
}

}  // namespace haultables
