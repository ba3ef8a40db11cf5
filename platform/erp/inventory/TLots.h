#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// An inventory lot of an item: its dates, its quantities and its value.
class TLots : public SqlRecord {
    DECLARE_DYNCREATE(TLots)
public:
    explicit TLots(bool init = true);
    TB_RECORD_COPY(TLots)

    static const char* GetStaticName() { return "ERP_Lots"; }
    void BindRecord() override;

    DataStr Item;
    DataStr Lot;
    DataStr Description;
    DataDate LotDate;
    DataDate ExpiryDate;
    DataQty InitialQty;
    DataQty ReceivedQty;
    DataQty OnHandQty;
    DataMon Value;
    DataBool InUse;
    DataDate LastMovementDate;
};

}  // namespace erp
