#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace haultables {

// Lines of a cargo plan, one per sale-order line loaded ("CP_CargoPlanDetail").
class TB_EXPORT TCargoPlanDetail : public SqlRecord {
    DECLARE_DYNCREATE(TCargoPlanDetail)
public:
    explicit TCargoPlanDetail(bool init = true);
    TB_RECORD_COPY(TCargoPlanDetail)
    static const char* GetStaticName() { return "CP_CargoPlanDetail"; }
    void BindRecord() override;

    DataLng CargoPlan_Id;
    DataInt Line;
    DataLng SaleOrd_Id;
    DataStr SaleOrdNo;
    // The order line's position as the order now numbers it, shown and looked up by it.
    DataInt Position;
    DataStr Item;
    DataStr Description;
    DataQty Qty;
    DataQty GrossWeight;
    DataQty GrossVolume;
    DataStr UoM;
    DataStr PacksUoM;
    DataQty NoOfPacks;
    DataStr Location;
    DataStr RowNo;
    DataStr Bench;
    DataStr PlanNo;
    DataQty Distance;
    // The order line the plan line carries, named by the identity that the order's
    // renumbering does not move (the order line's sub-id).
    DataLng SaleOrdSubId;
};

}  // namespace haultables
