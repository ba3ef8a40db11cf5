/*
 * Shows the item's net costs on the fiscal-data tab and carries a saved month row's costs on to
 * later months. The tab displays copies held in this class, which OnPrepareAuxData fills from the
 * latest row up to the end of the current fiscal period. The host's own fiscal record supplies the
 * key for the other path: both save hooks call FollowTheMonthRow, which starts from that record's
 * month.
 */
#include "dezudareduvurodo/itemsaddons/CDItems.h"

#include "dezudareduvurodo/components/ItemMonthCosts.h"
#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "dezudareduvurodo/itemsaddons/ItemsHooksIds.h"
#include "dezudareduvurodo/itemsaddons/NetCostControls.h"
#include "erp/items/CDItemsInventory.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsFiscalData.h"
#include "erp/items/TRItemsFiscalData.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CTabDialog.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CompanyInfo.h"
#include "tbges/DBTMaster.h"

namespace tradeitemshooks {

using tradetables::TItemsFiscalDataAddOn;

IMPLEMENT_DYNCREATE(CDItems, CClientDoc)

bool CDItems::OnAttachData() {
    m_pMasterDoc = GetMasterDocument();
    return true;
}

// The record belongs to another client document of the same master, so it is looked up on each
// call and not stored. The result is null when that client is not found, and callers must test it.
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
    // Locks the record's fields as well as the copies: the tab binds the copies, but the record's
    // fields are not to be edited either.
    for (DataMon* cost :
         {&costs->AverageCostNet, &costs->LastCostNet, &costs->NextLastCostNet,
          &costs->InBookInvValueNet, &m_LastCostNet, &m_NextLastCostNet, &m_AverageCostNet})
        cost->SetAlwaysReadOnly(true);
}

bool CDItems::OnPrepareAuxData() {
    // Emptied before the early returns, so an item without any earlier row shows no costs instead
    // of those of the item displayed before.
    m_LastCostNet = DataMon();
    m_NextLastCostNet = DataMon();
    m_AverageCostNet = DataMon();
    // The item's own month may have no row: the item is the master record's.
    const DBTMaster* master = m_pMasterDoc ? m_pMasterDoc->GetMaster() : nullptr;
    const auto* item = master ? dynamic_cast<const erp::TItem*>(master->GetRecord()) : nullptr;
    const CompanyInfo* info = AfxGetCompanyInfo();
    if (!item || !info) return true;
    // The closing date makes the current period count in full. If the current period is 3 and the
    // item's latest row is that of period 1, the costs of period 1 are shown.
    const DataDate monthEnd =
        info->GetFiscalPeriodClosingDate(info->GetFiscalYearNo(), info->GetFiscalPeriodNo());
    erp::TItemsFiscalData latest;
    if (!tradeparts::ItemMonthCosts::ReadUpTo(item->Item, monthEnd, latest)) return true;
    if (const auto* costs = AddOnFieldsOf<TItemsFiscalDataAddOn>(&latest)) {
        m_LastCostNet = costs->LastCostNet;
        m_NextLastCostNet = costs->NextLastCostNet;
        m_AverageCostNet = costs->AverageCostNet;
    }
    return true;
}

bool CDItems::FollowTheMonthRow() {
    const erp::TItemsFiscalData* data = GetFiscalData();
    if (!data || !m_pMasterDoc || data->Item.IsEmpty()) return true;
    erp::TRItemsFiscalData stored(m_pMasterDoc);
    // The later rows are remade only if the tab's row is really stored, since the save may have
    // written none for this month. A missing row is no error: the method returns true and the save
    // goes on.
    if (stored.FindRecord(data->FiscalYear, data->FiscalPeriod, data->Item, data->Storage) !=
        TableReader::FOUND)
        return true;
    tradeparts::ItemMonthCosts(m_pMasterDoc)
        .FollowFrom(data->Item, data->FiscalYear, data->FiscalPeriod);
    return true;
}

void CDItems::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    if (!tabDialog ||
        !EqualNoCase(tabDialog->GetRuntimeClass()->m_lpszClassName, "CFiscalDataTabDialog"))
        return;
    erp::TItemsFiscalData* data = GetFiscalData();
    auto* costs = AddOnFieldsOf<TItemsFiscalDataAddOn>(data);
    if (!costs) return;
    // The record's add-on fields were needed just to know they exist; the three controls bind the
    // copies, which hold a value even when the current month has no row.
    AddNetCostPair(*tabDialog, data,
                   {"LastCostNetStatic", IDC_ITEM_LAST_COST_NET_STATIC, &m_LastCostLabel,
                    "LastCostNet", IDC_ITEM_LAST_COST_NET, &m_LastCostNet, 800, 200});
    AddNetCostPair(
        *tabDialog, data,
        {"NextLastCostNetStatic", IDC_ITEM_NEXT_LAST_COST_NET_STATIC, &m_NextLastCostLabel,
         "NextLastCostNet", IDC_ITEM_NEXT_LAST_COST_NET, &m_NextLastCostNet, 800, 240});
    AddNetCostPair(*tabDialog, data,
                   {"AverageCostNetStatic", IDC_ITEM_AVERAGE_COST_NET_STATIC, &m_AverageCostLabel,
                    "AverageCostNet", IDC_ITEM_AVERAGE_COST_NET, &m_AverageCostNet, 800, 280});
}

}  // namespace tradeitemshooks
