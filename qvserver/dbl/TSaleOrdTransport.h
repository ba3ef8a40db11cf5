/*
 * Declares a record that ties transport cost and vehicle flags to a sale order through SaleOrdId.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// Transport data of a host sale order ("QV_SaleOrdTransport").
class TB_EXPORT TSaleOrdTransport : public SqlRecord {
    DECLARE_DYNCREATE(TSaleOrdTransport)
public:
    // The default argument lets DECLARE_DYNCREATE create the record without arguments, and
    // explicit stops a bool from turning into a record.
    explicit TSaleOrdTransport(bool init = true);
    TB_RECORD_COPY(TSaleOrdTransport)
    static const char* GetStaticName() { return "QV_SaleOrdTransport"; }
    void BindRecord() override;

    DataLng SaleOrdId;
    DataMon TransportCost;
    DataBool IsTruckOwner;
    DataBool IsTruck;
    DataBool IsEngine;
    DataBool IsSide;
    DataBool IsCrossTruckOwner;
    DataBool IsCrossTruck;
    DataBool IsCrossEngine;
};

}  // namespace hubtables
