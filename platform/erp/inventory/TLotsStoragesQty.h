#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Stored value of the kind of a lot's storage quantities that an initial load writes
// (enumeration 103, item 3).
inline constexpr DWORD LotsStorageKindInitial = DataEnum::MakeValue(103, 3);

// The quantities and values of an inventory lot in one storage, per fiscal period.
class TLotsStoragesQty : public SqlRecord {
    DECLARE_DYNCREATE(TLotsStoragesQty)
public:
    explicit TLotsStoragesQty(bool init = true);
    TB_RECORD_COPY(TLotsStoragesQty)

    static const char* GetStaticName() { return "ERP_LotsStoragesQty"; }
    void BindRecord() override;

    DataInt FiscalYear;
    DataInt FiscalPeriod;
    DataStr Item;
    DataStr Lot;
    DataStr Storage;
    DataEnum Kind{LotsStorageKindInitial};
    DataStr Specificator;
    DataQty InitialQty;
    DataQty OnHandQty;
    DataMon InitialValue;
    DataMon OnHandValue;
};

}  // namespace erp
