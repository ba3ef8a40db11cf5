/*
 * Adds a container tab to the item document and keeps the flags of its TVuoti record consistent
 * while the user edits them. OnAttachData creates the slave DBT that holds the record, Customize
 * registers the tab, and the handlers mapped in the constructor correct the record when a control
 * changes. Each handler stops if there is no record, and otherwise refreshes the view so that the
 * controls show what it changed.
 */
#include "qvserver/itemsaddons/CDAnagraficaVuoti.h"

#include "erp/items/DItems.h"
#include "qvserver/itemsaddons/CAnagraficaVuotiTabDlg.h"
#include "qvserver/itemsaddons/DBTVuoti.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/WinDefs.h"

namespace hubitemshooks {

using hubtables::TVuoti;

IMPLEMENT_DYNCREATE(CDAnagraficaVuoti, CClientDoc)

CDAnagraficaVuoti::CDAnagraficaVuoti() {
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_VUOTI_IS_EMPTY, [this] { OnIsVuotoChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VUOTI_IS_DEPOSIT, [this] { OnIsDepositChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VUOTI_IS_ONE_WAY, [this] { OnIsOneWayChanged(); });
}

bool CDAnagraficaVuoti::OnAttachData() {
    TB_ASSERT(GetMasterDocument() && GetMasterDocument()->IsKindOf((erp::DItems::GetThisClass())),
              "CDAnagraficaVuoti::OnAttachData");
    m_pMasterDoc = dynamic_cast<erp::DItems*>(GetMasterDocument());
    // With no item document nothing is attached and m_pDBTVuoti stays null, which the handlers
    // test before they use it or m_pMasterDoc.
    if (!TB_ASSERT(m_pMasterDoc, "CDAnagraficaVuoti::OnAttachData")) return true;
    m_pDBTVuoti = new DBTVuoti(RUNTIME_CLASS(TVuoti), m_pMasterDoc);
    return AttachDBTSlave(m_pDBTVuoti);
}

void CDAnagraficaVuoti::Customize() {
    AddTabDialog(IDD_ANAGRAFICA_VUOTI, RUNTIME_CLASS(CAnagraficaVuotiTabDlg), "CItemsTabManager",
                 -1, 5173);
}

void CDAnagraficaVuoti::OnIsVuotoChanged() {
    TVuoti* vuoti = m_pDBTVuoti ? m_pDBTVuoti->GetVuoti() : nullptr;
    if (!vuoti) return;
    // Runs whether IsEmpty was set or cleared; only the cleared case goes on to wipe the dependent
    // values.
    DBTVuoti::LockContainerData(*vuoti);
    // An item that is no longer a container keeps no kind and no amounts: a DepositValue of 0.5
    // with IsDeposit set becomes 0.0 and false.
    if (!vuoti->IsEmpty) {
        vuoti->IsDeposit = false;
        vuoti->IsOneWay = false;
        vuoti->IsBOM = false;
        vuoti->IsPallet = false;
        vuoti->DepositValue = 0.0;
        vuoti->MarketListValue = 0.0;
    }
    m_pMasterDoc->UpdateDataView();
}

void CDAnagraficaVuoti::OnIsDepositChanged() {
    TVuoti* vuoti = m_pDBTVuoti ? m_pDBTVuoti->GetVuoti() : nullptr;
    if (!vuoti) return;
    // Deposit and one-way exclude each other, so setting one clears the other. Clearing one leaves
    // the other alone, and both may be false.
    if (vuoti->IsDeposit) vuoti->IsOneWay = false;
    m_pMasterDoc->UpdateDataView();
}

void CDAnagraficaVuoti::OnIsOneWayChanged() {
    TVuoti* vuoti = m_pDBTVuoti ? m_pDBTVuoti->GetVuoti() : nullptr;
    if (!vuoti) return;
    if (vuoti->IsOneWay) vuoti->IsDeposit = false;
    m_pMasterDoc->UpdateDataView();
}

}  // namespace hubitemshooks
