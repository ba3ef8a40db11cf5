/*
 * Adds the loan tab to the items document and keeps the names shown in its plan rows in step with
 * their codes. OnAttachData creates two lookups and two slaves on the master document, and the
 * other methods work through those pointers. Names are filled along two paths: OnPrepareAuxData
 * goes over the plan rows in one pass, while the two change handlers treat the current row as its
 * type or technician is edited. Both paths resolve codes through the same lookups.
 */
#include "rizezudu/itemsaddons/CDArticoliRizezudu.h"

#include "erp/items/DItems.h"
#include "rizezudu/dbl/HKLInterventiRizezudu.h"
#include "rizezudu/dbl/HKLTecniciRizezudu.h"
#include "rizezudu/dbl/TInterventionItems.h"
#include "rizezudu/dbl/TInterventions.h"
#include "rizezudu/dbl/TTechnicians.h"
#include "rizezudu/itemsaddons/CArticoliRizezuduTabDlg.h"
#include "rizezudu/itemsaddons/DBTFreeLoanItems.h"
#include "rizezudu/itemsaddons/DBTInterventionItems.h"
#include "rizezudu/itemsaddons/LendItemsHooksIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CCommandMap.h"
#include "tbges/TableReader.h"

namespace lenditemshooks {

using lendtables::TInterventionItems;

IMPLEMENT_DYNCREATE(CDArticoliRizezudu, CClientDoc)

CDArticoliRizezudu::CDArticoliRizezudu() {
    SetMsgRoutingMode(ROUTE_BEFORE_DOCUMENT);
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_INT_INTERVENTO,
                 [this] {
                     // The order matters: the first call may write the type's preferred technician
                     // into the row, and the second resolves the name from that code. With SAN
                     // typed, T1 is set first and then T1's name; reversed, the name would belong
                     // to the previous technician.
                     DoInterventoChanged();
                     DoTecnicoChanged();
                     if (m_pItems) m_pItems->UpdateDataView();
                 })
        .Control(EN_VALUE_CHANGED, IDC_INT_TECNICO, [this] {
            DoTecnicoChanged();
            if (m_pItems) m_pItems->UpdateDataView();
        });
}

bool CDArticoliRizezudu::OnAttachData() {
    if (GetMasterDocument())
        TB_ASSERT(GetMasterDocument()->IsKindOf((erp::DItems::GetThisClass())),
                  "CDArticoliRizezudu::OnAttachData");
    m_pItems = dynamic_cast<erp::DItems*>(GetMasterDocument());
    // Without an items document nothing is created and the slave pointers stay null, which is why
    // the handlers and OnPrepareAuxData test them before use.
    if (!TB_ASSERT(m_pItems, "m_pMasterDoc")) return true;
    m_pHKLTecnici = new lendtables::HKLTecniciRizezudu;
    AttachHotLink(m_pHKLTecnici);
    m_pHKLInterventi = new lendtables::HKLInterventiRizezudu;
    AttachHotLink(m_pHKLInterventi);
    // The plan schedules each intervention of a lent good with its type and technician: a
    // code of neither is refused as typed, as every other screen refuses it.
    for (HotKeyLink* lookup : {static_cast<HotKeyLink*>(m_pHKLTecnici),
                               static_cast<HotKeyLink*>(m_pHKLInterventi)}) {
        lookup->MustExistData(true);
        lookup->EnableAddOnFly(false);
    }
    if (!m_pItems->GetMaster()) return false;
    m_pDBTInterventionItems = new DBTInterventionItems(m_pItems);
    m_pDBTFreeLoanItems = new DBTFreeLoanItems(m_pItems);
    return AttachDBTSlave(m_pDBTInterventionItems) && AttachDBTSlave(m_pDBTFreeLoanItems);
}

void CDArticoliRizezudu::Customize() {
    AddTabDialog(IDD_ARTICOLI_RIZEZUDU, RUNTIME_CLASS(CArticoliRizezuduTabDlg), "CItemsTabManager",
                 -1, kItemsTabReference);
}

bool CDArticoliRizezudu::OnPrepareAuxData() {
    if (!m_pDBTInterventionItems) return true;
    // The loop ends at the first index for which the plan gives no row.
    for (int i = 0; TInterventionItems* row = m_pDBTInterventionItems->GetInterventionItems(i);
         ++i) {
        // A code that is not found leaves the row's description as it was, unlike the change
        // handlers, which clear it.
        if (m_pHKLTecnici->FindRecord(&row->Technician) == TableReader::FOUND)
            row->DescriTechnician = m_pHKLTecnici->GetRecord()->Name;
        if (m_pHKLInterventi->FindRecord(&row->Intervention) == TableReader::FOUND)
            row->DescriIntervention = m_pHKLInterventi->GetRecord()->Description;
    }
    return true;
}

void CDArticoliRizezudu::DoTecnicoChanged() {
    TInterventionItems* row =
        m_pDBTInterventionItems
            ? dynamic_cast<TInterventionItems*>(m_pDBTInterventionItems->GetCurrentRow())
            : nullptr;
    if (!row) return;
    if (m_pHKLTecnici->FindRecord(&row->Technician) == TableReader::FOUND)
        row->DescriTechnician = m_pHKLTecnici->GetRecord()->Name;
    else
        row->DescriTechnician.Clear();
}

void CDArticoliRizezudu::DoInterventoChanged() {
    TInterventionItems* row =
        m_pDBTInterventionItems
            ? dynamic_cast<TInterventionItems*>(m_pDBTInterventionItems->GetCurrentRow())
            : nullptr;
    if (!row) return;
    // An unknown type clears the description only; the technician already in the row is kept.
    if (m_pHKLInterventi->FindRecord(&row->Intervention) != TableReader::FOUND) {
        row->DescriIntervention.Clear();
        return;
    }
    const lendtables::TInterventions& type = *m_pHKLInterventi->GetRecord();
    row->DescriIntervention = type.Description;
    // Replaces a technician typed earlier, so a different one has to be entered after the type.
    row->Technician = type.Technician;
}

}  // namespace lenditemshooks
