/*
 * Adds turn, delivery day, part of day and distance to a host record, under the same column names
 * and in the same order as TBranchesAddOn.
 */
#include "roviradavorov/dbl/TCustomerOptAddOn.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TCustomerOptAddOn, SqlAddOnFieldsColumn)

TCustomerOptAddOn::TCustomerOptAddOn() {
    VehicleTurn.SetUpperCase();
}

int TCustomerOptAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "VehicleTurn", VehicleTurn);
    BindDataObj(index++, "DeliveryDay", DeliveryDay);
    BindDataObj(index++, "PartOfDay", PartOfDay);
    BindDataObj(index++, "Distance", Distance);
    return index;
}

}  // namespace haultables
