#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// Transport cost of each vehicle kind and of the return, per carrier, storage, container and
// area ("QV_TransportCost").
class TB_EXPORT TCostoTrasporto : public SqlRecord {
    DECLARE_DYNCREATE(TCostoTrasporto)
public:
    explicit TCostoTrasporto(bool init = true);
    TB_RECORD_COPY(TCostoTrasporto)
    static const char* GetStaticName() { return "QV_TransportCost"; }
    void BindRecord() override;

    DataStr Carrier;
    DataStr Storage;
    DataStr Empty;
    DataStr Area;
    DataMon TruckOwner;
    DataMon Truck;
    DataMon Engine;
    DataMon Side;
    DataMon CrossTruckOwner;
    DataMon CrossTruck;
    DataMon CrossEngine;
    DataMon ReturnCost;
    DataStr l_AreaDescription;
};

}  // namespace hubtables
