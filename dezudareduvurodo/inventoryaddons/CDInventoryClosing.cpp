#include "dezudareduvurodo/inventoryaddons/CDInventoryClosing.h"

#include <cmath>
#include <utility>

#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "erp/inventory/BDInventoryClosing.h"
#include "erp/items/TUItemsFiscalData.h"

namespace tradestockhooks {

using tradetables::TItemsFiscalDataAddOn;

IMPLEMENT_DYNCREATE(CDInventoryClosing, CClientDoc)

bool CDInventoryClosing::OnAttachData() {
    m_pBatchDoc = dynamic_cast<erp::BDInventoryClosing*>(GetMasterDocument());
    return true;
}

void CDInventoryClosing::OnDuringBatchExecute(SqlRecord* record) {
    auto* written = dynamic_cast<erp::TItemsFiscalData*>(record);
    const erp::TItemsFiscalData* current =
        m_pBatchDoc ? m_pBatchDoc->GetCurrentFiscalData() : nullptr;
    const auto* source = AddOnFieldsOf<TItemsFiscalDataAddOn>(current);
    if (!written || !source) return;
    // Its writes join the closing's transaction: a closing that fails keeps none of them.
    erp::TUItemsFiscalData updater(m_pBatchDoc);
    if (updater.FindRecord(written->FiscalYear, written->FiscalPeriod, written->Item, DataStr("-"),
                           false) != TableReader::FOUND)
        return;
    auto* target = AddOnFieldsOf<TItemsFiscalDataAddOn>(updater.GetRecord());
    if (!target) return;
    for (auto [to, from] : {std::pair{&target->LastCostNet, &source->LastCostNet},
                            std::pair{&target->NextLastCostNet, &source->NextLastCostNet},
                            std::pair{&target->AverageCostNet, &source->AverageCostNet}})
        if (to->IsEmpty()) *to = *from;
    // The quantity the closing carries into the new year, valued at the net average cost.
    const double value = source->AverageCostNet * current->OpeningQty;
    target->InBookInvValueNet = std::round(value * 100.0) / 100.0;
    updater.UpdateRecord(false);
}

}  // namespace tradestockhooks
