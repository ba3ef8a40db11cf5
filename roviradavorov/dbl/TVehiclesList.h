#pragma once
#include "roviradavorov/dbl/TCargoPlanDetail.h"

namespace haultables {

// A row of the cargo-plan wizard's list of loaded vehicles: a plan line with the vehicle's
// capacity and what it carries so far, none of it stored.
class TB_EXPORT TVehiclesList : public TCargoPlanDetail {
    DECLARE_DYNCREATE(TVehiclesList)
public:
    explicit TVehiclesList(bool init = true);
    TB_RECORD_COPY(TVehiclesList)
    void BindRecord() override;

    DataStr Vehicle;
    DataQty VehicleGrossWeight;
    DataQty VehicleGrossVolume;
    DataQty CargoGrossWeight;
    DataQty CargoGrossVolume;
};

}  // namespace haultables
