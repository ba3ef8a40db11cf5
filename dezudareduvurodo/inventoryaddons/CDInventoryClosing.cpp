#include "dezudareduvurodo/inventoryaddons/CDInventoryClosing.h"

#include <exception>

#include "dezudareduvurodo/components/ItemMonthCosts.h"
#include "erp/inventory/BDInventoryClosing.h"
#include "erp/items/TItemsFiscalData.h"
#include "tbges/CDiagnostic.h"

namespace tradestockhooks {

IMPLEMENT_DYNCREATE(CDInventoryClosing, CClientDoc)

bool CDInventoryClosing::OnAttachData() {
    m_pBatchDoc = dynamic_cast<erp::BDInventoryClosing*>(GetMasterDocument());
    return true;
}

void CDInventoryClosing::OnDuringBatchExecute(SqlRecord* record) {
    const auto* written = dynamic_cast<erp::TItemsFiscalData*>(record);
    if (!written || !m_pBatchDoc) return;
    // The opening the closing gave the new year is valued at the closed year's average, and
    // every month row of the new year made before the closing takes it; the writes join the
    // closing's transaction, so a closing that fails keeps none of them.
    try {
        tradeparts::ItemMonthCosts(m_pBatchDoc)
            .FollowFrom(written->Item, written->FiscalYear, written->FiscalPeriod);
    } catch (const std::exception& e) {
        m_pBatchDoc->GetMessages()->Add(e.what(), CDiagnostic::TYPE_ERROR);
        m_pBatchDoc->StopBatch();
    }
}

}  // namespace tradestockhooks
