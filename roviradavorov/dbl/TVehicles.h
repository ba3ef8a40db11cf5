/*
 * Declares the vehicle record as public data members, which the constructor binds to columns of
 * the same names.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace haultables {

// Vehicles of the delivery fleet ("VE_Vehicles").
class TB_EXPORT TVehicles : public SqlRecord {
    DECLARE_DYNCREATE(TVehicles)
public:
    explicit TVehicles(bool init = true);
    TB_RECORD_COPY(TVehicles)
    static const char* GetStaticName() { return "VE_Vehicles"; }
    void BindRecord() override;

    // Upper-cased by the constructor, so v1 becomes V1 here, while the Vehicle of TVehicleTurns
    // keeps the case it was given.
    DataStr Vehicle;
    DataStr Description;
    DataQty GrossWeight;
    DataQty GrossVolume;
    DataStr VehiclePlate;
    DataBool Engine;
    DataBool Trailer;
    DataEnum VehicleType{7007, 0};
    DataStr Image;
    DataStr DriverVendor;
    DataBool IsDisabled;
    DataStr Storage;
    // The driver's name, for display.
    DataStr DescriDriver;
};

}  // namespace haultables
