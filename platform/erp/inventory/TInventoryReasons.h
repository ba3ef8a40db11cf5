#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// An inventory reason: per phase of an entry, what it does to the initial, received and
// issued quantities of the phase's storage, and the values it presets on an entry. Views name
// their columns after these members, so new columns go last.
class TInventoryReasons : public SqlRecord {
    DECLARE_DYNCREATE(TInventoryReasons)
public:
    // The quantity selectors: per phase the initial, received and issued quantity.
    enum Selector {
        PHASE1_INITIAL = 90,
        PHASE1_RECEIVED = 91,
        PHASE1_ISSUED = 92,
        PHASE2_INITIAL = 93,
        PHASE2_RECEIVED = 94,
        PHASE2_ISSUED = 95,
    };

    explicit TInventoryReasons(bool init = true);
    TB_RECORD_COPY(TInventoryReasons)

    static const char* GetStaticName() { return "ERP_InventoryReasons"; }
    void BindRecord() override;

    // The action (enumeration 96) for a selector; "no action" for any other selector.
    DataEnum GetAction(int selector) const;

    DataStr Reason;
    DataStr Description;
    DataEnum Phase1InitialAction{enums::InventoryActionNone};
    DataEnum Phase1ReceivedAction{enums::InventoryActionNone};
    DataEnum Phase1IssuedAction{enums::InventoryActionNone};
    DataEnum Phase2InitialAction{enums::InventoryActionNone};
    DataEnum Phase2ReceivedAction{enums::InventoryActionNone};
    DataEnum Phase2IssuedAction{enums::InventoryActionNone};
    DataStr Storage;
    DataStr StoragePhase1;
    DataEnum SpecificatorTypePhase1{enums::SpecificatorCustomer};
    DataStr SpecificatorPhase1;
    DataStr StoragePhase2;
    DataEnum SpecificatorTypePhase2{enums::SpecificatorCustomer};
    DataStr SpecificatorPhase2;
    DataEnum Kind{enums::InventoryReasonKindDefault};
    // The goods it moves are to be invoiced (credited, for a return): a return from customer
    // of this reason is marked so (TSaleDoc::ToBeInvoiced).
    DataBool Invoiceable;
};

}  // namespace erp
