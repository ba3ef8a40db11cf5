#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace haultables {

// Cargo plans: one vehicle, one driver, one delivery date and part of the day
// ("CP_CargoPlan").
class TB_EXPORT TCargoPlan : public SqlRecord {
    DECLARE_DYNCREATE(TCargoPlan)
public:
    explicit TCargoPlan(bool init = true);
    TB_RECORD_COPY(TCargoPlan)
    static const char* GetStaticName() { return "CP_CargoPlan"; }
    void BindRecord() override;

    DataLng CargoPlan_Id;
    DataStr CargoPlanNo;
    DataDate CargoPlanDate;
    DataStr Vehicle;
    DataStr Driver;
    DataQty TotGrossWeight;
    DataQty TotGrossVolume;
    // The time the plan was made: kept with its time of day.
    DataDate CargoTime;
    // For display only.
    DataStr Description;
    DataDate DeliveryDate;
    DataEnum PartOfDay{7010, 0};
};

}  // namespace haultables
