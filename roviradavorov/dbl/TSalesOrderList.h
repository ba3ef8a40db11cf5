#pragma once
#include "roviradavorov/dbl/TCargoPlan.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"

namespace haultables {

// A row of the cargo-plan wizard's list of sale orders: a plan header with the order's data,
// none of it stored.
class TB_EXPORT TSalesOrderList : public TCargoPlan {
    DECLARE_DYNCREATE(TSalesOrderList)
public:
    explicit TSalesOrderList(bool init = true);
    TB_RECORD_COPY(TSalesOrderList)
    void BindRecord() override;

    DataInt Line;
    DataBool Sel;
    // The order's delivery day and part of day are those of the plan being made.
    DataBool Coloured;
    // The customer or branch is closed on the weekday of the delivery date.
    DataBool Closed;
    DataLng SaleOrd_Id;
    DataStr SaleOrdNo;
    DataDate SaleOrdDate;
    DataStr Customer;
    DataStr CompName;
    DataStr Branch;
    DataStr DescriBranch;
    DataStr City;
    DataStr Area;
    DataStr TimeTableBranch;
    DataStr VehicleTurn;
    DataQty GrossWeight;
    DataQty GrossVolume;
    DataQty Distance;
};

}  // namespace haultables
