#pragma once
// Carries the item's net costs through the host's inventory closing: each fiscal-data row the
// closing writes for the new year keeps the net costs it already has, takes those it lacks
// from the closed year, and gets its net opening book-inventory value again.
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
