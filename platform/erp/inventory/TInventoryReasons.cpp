/*
 * Sets up the inventory reason as a database record and answers which action it has for a given
 * quantity. Each reason holds six actions, three for each phase, and GetAction lets calling code
 * pick one by number instead of naming the member.
 */
#include "erp/inventory/TInventoryReasons.h"

namespace erp {

IMPLEMENT_DYNCREATE(TInventoryReasons, SqlRecord)

TInventoryReasons::TInventoryReasons(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // The codes are upper case; Description is left as typed.
    Reason.SetUpperCase();
    Storage.SetUpperCase();
    StoragePhase1.SetUpperCase();
    SpecificatorPhase1.SetUpperCase();
    StoragePhase2.SetUpperCase();
    SpecificatorPhase2.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TInventoryReasons::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Reason", Reason);
    BindDataObj(index++, "Description", Description);
    // The six actions are bound in the same order as the selectors 90 to 95: initial, received and
    // issued for phase 1, then for phase 2.
    BindDataObj(index++, "Phase1InitialAction", Phase1InitialAction);
    BindDataObj(index++, "Phase1ReceivedAction", Phase1ReceivedAction);
    BindDataObj(index++, "Phase1IssuedAction", Phase1IssuedAction);
    BindDataObj(index++, "Phase2InitialAction", Phase2InitialAction);
    BindDataObj(index++, "Phase2ReceivedAction", Phase2ReceivedAction);
    BindDataObj(index++, "Phase2IssuedAction", Phase2IssuedAction);
    BindDataObj(index++, "Storage", Storage);
    BindDataObj(index++, "StoragePhase1", StoragePhase1);
    BindDataObj(index++, "SpecificatorTypePhase1", SpecificatorTypePhase1);
    BindDataObj(index++, "SpecificatorPhase1", SpecificatorPhase1);
    BindDataObj(index++, "StoragePhase2", StoragePhase2);
    BindDataObj(index++, "SpecificatorTypePhase2", SpecificatorTypePhase2);
    BindDataObj(index++, "SpecificatorPhase2", SpecificatorPhase2);
    BindDataObj(index++, "Kind", Kind);
    BindDataObj(index++, "Invoiceable", Invoiceable);
    EndBindData(index);
}

// Returns a copy, so changing the result does not change the reason. Selector 94, for example,
// gives Phase2ReceivedAction. A new selector needs its own case here, or it falls through to the
// default and reads as no action.
DataEnum TInventoryReasons::GetAction(int selector) const {
    switch (selector) {
        case PHASE1_INITIAL:
            return Phase1InitialAction;
        case PHASE1_RECEIVED:
            return Phase1ReceivedAction;
        case PHASE1_ISSUED:
            return Phase1IssuedAction;
        case PHASE2_INITIAL:
            return Phase2InitialAction;
        case PHASE2_RECEIVED:
            return Phase2ReceivedAction;
        case PHASE2_ISSUED:
            return Phase2IssuedAction;
        // A number outside 90 to 95 is not an error: 96 gives no action, just like a reason that
        // leaves the quantity alone.
        default:
            return DataEnum(enums::InventoryActionNone);
    }
}

}  // namespace erp
