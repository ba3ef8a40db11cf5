#include "dezudareduvurodo/itemsaddons/CDItems.h"

#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "dezudareduvurodo/itemsaddons/ItemsHooksIds.h"
#include "dezudareduvurodo/itemsaddons/NetCostControls.h"
#include "erp/items/CDItemsInventory.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CTabDialog.h"
#include "tbges/CAbstractFormDoc.h"

namespace tradeitemshooks {

using tradetables::TItemsFiscalDataAddOn;

IMPLEMENT_DYNCREATE(CDItems, CClientDoc)

bool CDItems::OnAttachData() {
    m_pMasterDoc = GetMasterDocument();
    return true;
}

erp::TItemsFiscalData* CDItems::GetFiscalData() const {
    auto* inventory = m_pMasterDoc
                          ? dynamic_cast<erp::CDItemsInventory*>(
                                m_pMasterDoc->GetClientDoc(RUNTIME_CLASS(erp::CDItemsInventory)))
                          : nullptr;
    return inventory ? inventory->GetFiscalData() : nullptr;
}

void CDItems::OnDisableControlsAlways() {
    auto* costs = AddOnFieldsOf<TItemsFiscalDataAddOn>(GetFiscalData());
    if (!costs) return;
    for (DataMon* cost : {&costs->AverageCostNet, &costs->LastCostNet, &costs->NextLastCostNet,
                          &costs->InBookInvValueNet})
        cost->SetAlwaysReadOnly(true);
}

void CDItems::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    if (!tabDialog ||
        !EqualNoCase(tabDialog->GetRuntimeClass()->m_lpszClassName, "CFiscalDataTabDialog"))
        return;
    erp::TItemsFiscalData* data = GetFiscalData();
    auto* costs = AddOnFieldsOf<TItemsFiscalDataAddOn>(data);
    if (!costs) return;
    AddNetCostPair(*tabDialog, data,
                   {"LastCostNetStatic", IDC_ITEM_LAST_COST_NET_STATIC, &m_LastCostLabel,
                    "LastCostNet", IDC_ITEM_LAST_COST_NET, &costs->LastCostNet, 800, 200});
    AddNetCostPair(
        *tabDialog, data,
        {"NextLastCostNetStatic", IDC_ITEM_NEXT_LAST_COST_NET_STATIC, &m_NextLastCostLabel,
         "NextLastCostNet", IDC_ITEM_NEXT_LAST_COST_NET, &costs->NextLastCostNet, 800, 240});
    AddNetCostPair(*tabDialog, data,
                   {"AverageCostNetStatic", IDC_ITEM_AVERAGE_COST_NET_STATIC, &m_AverageCostLabel,
                    "AverageCostNet", IDC_ITEM_AVERAGE_COST_NET, &costs->AverageCostNet, 800, 280});
}

}  // namespace tradeitemshooks
