#include "erp/inventory/TInventoryReasons.h"

namespace erp {

IMPLEMENT_DYNCREATE(TInventoryReasons, SqlRecord)

TInventoryReasons::TInventoryReasons(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Reason.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TInventoryReasons::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Reason", Reason);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "Phase1InitialAction", Phase1InitialAction);
    BindDataObj(index++, "Phase1ReceivedAction", Phase1ReceivedAction);
    BindDataObj(index++, "Phase1IssuedAction", Phase1IssuedAction);
    BindDataObj(index++, "Phase2InitialAction", Phase2InitialAction);
    BindDataObj(index++, "Phase2ReceivedAction", Phase2ReceivedAction);
    BindDataObj(index++, "Phase2IssuedAction", Phase2IssuedAction);
    EndBindData(index);
}

}  // namespace erp
