#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// An inventory reason: per phase of an entry, what it does to the initial, received and
// issued quantities of the phase's storage. Views name their columns after these members,
// so new columns go last.
class TInventoryReasons : public SqlRecord {
    DECLARE_DYNCREATE(TInventoryReasons)
public:
    explicit TInventoryReasons(bool init = true);
    TB_RECORD_COPY(TInventoryReasons)

    static const char* GetStaticName() { return "ERP_InventoryReasons"; }
    void BindRecord() override;

    DataStr Reason;
    DataStr Description;
    DataEnum Phase1InitialAction{enums::InventoryActionNone};
    DataEnum Phase1ReceivedAction{enums::InventoryActionNone};
    DataEnum Phase1IssuedAction{enums::InventoryActionNone};
    DataEnum Phase2InitialAction{enums::InventoryActionNone};
    DataEnum Phase2ReceivedAction{enums::InventoryActionNone};
    DataEnum Phase2IssuedAction{enums::InventoryActionNone};
};

}  // namespace erp
