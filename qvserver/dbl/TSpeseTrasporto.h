/*
 * Declares the record for default charges, with the same cost and flag fields as TSaleOrdTransport
 * but with Default_Id in place of the order id.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// The defaults row of transport charges ("QV_TransportCharges").
class TB_EXPORT TSpeseTrasporto : public SqlRecord {
    DECLARE_DYNCREATE(TSpeseTrasporto)
public:
    // Must stay callable without arguments, which DECLARE_DYNCREATE relies on to create the
    // object.
    explicit TSpeseTrasporto(bool init = true);
    TB_RECORD_COPY(TSpeseTrasporto)
    static const char* GetStaticName() { return "QV_TransportCharges"; }
    void BindRecord() override;

    DataLng Default_Id;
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
