#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace haultables {

// Expiry dates of a vehicle, numbered within it ("VE_VehicleExpirations").
class TB_EXPORT TVehicleExpirations : public SqlRecord {
    DECLARE_DYNCREATE(TVehicleExpirations)
public:
    explicit TVehicleExpirations(bool init = true);
    TB_RECORD_COPY(TVehicleExpirations)
    static const char* GetStaticName() { return "VE_VehicleExpirations"; }
    void BindRecord() override;

    DataStr Vehicle;
    DataInt Line;
    DataStr ExpirationType;
    DataDate ExpirationDate;
    DataStr Supplier;
    DataLng Kilometers;
    // Descriptions of the kind of expiry and of the supplier, for display.
    DataStr DecriExpiration;
    DataStr DecriSupplier;
};

}  // namespace haultables
