/*
 * Builds a vehicle-expiry record by binding its members to columns under one running index, the
 * six table columns first and the two display descriptions last, as local columns.
 */
#include "roviradavorov/dbl/TVehicleExpirations.h"

#include "roviradavorov/dbl/LocalColumn.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TVehicleExpirations, SqlRecord)

TVehicleExpirations::TVehicleExpirations(bool init) : SqlRecord(GetStaticName()) {
    Vehicle.SetUpperCase();
    ExpirationType.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TVehicleExpirations::BindRecord() {
    const char* const method = "TVehicleExpirations::BindRecord";
    int i = GetBindPosition();
    BindDataObj(i++, "Vehicle", Vehicle);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "ExpirationType", ExpirationType);
    BindDataObj(i++, "ExpirationDate", ExpirationDate);
    BindDataObj(i++, "Supplier", Supplier);
    BindDataObj(i++, "Kilometers", Kilometers);
    BindLocalColumn(*this, i++, "DecriExpiration", DecriExpiration, 64, method);
    BindLocalColumn(*this, i++, "DecriSupplier", DecriSupplier, 32, method);
    // Gets the index after the last column: i grows by one per bind, so a new column must be bound
    // above this line.
    EndBindData(i);
}

}  // namespace haultables
