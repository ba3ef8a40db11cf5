#include "dezudareduvurodo/inventoryaddons/CDInventoryClosing.h"

#include <exception>

#include "dezudareduvurodo/components/ItemMonthCosts.h"
#include "erp/inventory/BDInventoryClosing.h"
#include "erp/inventory/YearOpening.h"
#include "erp/items/TItemsFiscalData.h"
#include "tbges/CDiagnostic.h"

namespace tradestockhooks {

IMPLEMENT_DYNCREATE(CDInventoryClosing, CClientDoc)

namespace {

// Throws, with the reason, when a row cannot be written.
void FollowOpening(CBaseDocument* document, const erp::TItemsFiscalData& opening) {
    tradeparts::ItemMonthCosts(document).FollowFrom(opening.Item, opening.FiscalYear,
                                                    opening.FiscalPeriod);
}

// While the library is loaded, an opening written again by a save is followed as the closing's.
const erp::YearOpening::Following kFollowsSavedOpenings(&FollowOpening);

}  // namespace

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
        FollowOpening(m_pBatchDoc, *written);
    } catch (const std::exception& e) {
        m_pBatchDoc->GetMessages()->Add(e.what(), CDiagnostic::TYPE_ERROR);
        m_pBatchDoc->StopBatch();
    }
}

}  // namespace tradestockhooks
