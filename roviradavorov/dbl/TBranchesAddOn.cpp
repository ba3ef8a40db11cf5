/*
 * Binds four delivery columns onto the host's branch record, from the index it is given, and
 * returns the index after the last one.
 */
#include "roviradavorov/dbl/TBranchesAddOn.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TBranchesAddOn, SqlAddOnFieldsColumn)

TBranchesAddOn::TBranchesAddOn() {
    VehicleTurn.SetUpperCase();
}

int TBranchesAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "VehicleTurn", VehicleTurn);
    BindDataObj(index++, "DeliveryDay", DeliveryDay);
    BindDataObj(index++, "PartOfDay", PartOfDay);
    BindDataObj(index++, "Distance", Distance);
    return index;
}

}  // namespace haultables
