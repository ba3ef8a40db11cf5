#pragma once
// Carries the item's net costs through the host's inventory closing: the row the closing writes
// for the new year, and every later month row of the item, is made again from the row before it
// (tradeparts::ItemMonthCosts), its opening valued at the closed year's net average cost. The
// same follows an opening that a save moving a closed year's stock writes again
// (erp::YearOpening), in the save's transaction.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class BDInventoryClosing;
}

namespace tradestockhooks {

class TB_EXPORT CDInventoryClosing : public CClientDoc {
    DECLARE_DYNCREATE(CDInventoryClosing)
public:
    CDInventoryClosing() { SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT); }
    bool OnAttachData() override;
    void OnDuringBatchExecute(SqlRecord* record) override;

private:
    erp::BDInventoryClosing* m_pBatchDoc = nullptr;
};

}  // namespace tradestockhooks
