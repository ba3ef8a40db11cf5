/*
 * Adds a wine tab to the item document and keeps the wine record's fields consistent as the user
 * edits them. OnAttachData creates the slave DBT and the two hotlinks, Customize registers the
 * tab, and OnPrepareAuxData reloads the records behind the codes. The handlers keep red and white
 * apart and reset the subtype when the type changes.
 */
#include "qvserver/itemsaddons/CDWines.h"

#include "erp/items/DItems.h"
#include "qvserver/dbl/HKLDenomination.h"
#include "qvserver/dbl/HKLWineCodes.h"
#include "qvserver/dbl/TWines.h"
#include "qvserver/itemsaddons/CSubTipologiaEnumCombo.h"
#include "qvserver/itemsaddons/CWinesTabDlg.h"
#include "qvserver/itemsaddons/DBTWines.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/WinDefs.h"

namespace hubitemshooks {

using hubtables::TWines;

IMPLEMENT_DYNCREATE(CDWines, CClientDoc)

CDWines::CDWines() {
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_WINE_IS_RED, [this] { OnIsRedChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_WINE_IS_WHITE, [this] { OnIsWhiteChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_WINE_TYPE, [this] { OnTipologiaChanged(); });
}

TWines* CDWines::GetWines() const {
    return m_pDBTWines ? m_pDBTWines->GetWines() : nullptr;
}

bool CDWines::OnAttachData() {
    TB_ASSERT(GetMasterDocument() && GetMasterDocument()->IsKindOf((erp::DItems::GetThisClass())),
              "CDWines::OnAttachData");
    m_pMasterDoc = dynamic_cast<erp::DItems*>(GetMasterDocument());
    // Leaving here keeps the DBT and both hotlinks null together. The other methods therefore need
    // to test only GetWines before they use a link or the master document.
    if (!TB_ASSERT(m_pMasterDoc, "CDWines::OnAttachData")) return true;
    m_pDBTWines = new DBTWines(RUNTIME_CLASS(TWines), m_pMasterDoc);
    m_pHKLWineCodes =
        dynamic_cast<hubtables::HKLWineCodes*>(AttachHotLink(new hubtables::HKLWineCodes));
    m_pHKLDenomination =
        dynamic_cast<hubtables::HKLDenomination*>(AttachHotLink(new hubtables::HKLDenomination));
    // Both are chosen from their tables, which keep them while an item names them.
    m_pHKLWineCodes->MustExistData(true);
    m_pHKLDenomination->MustExistData(true);
    return AttachDBTSlave(m_pDBTWines);
}

void CDWines::Customize() {
    AddTabDialog(IDD_WINES, RUNTIME_CLASS(CWinesTabDlg), "CItemsTabManager", -1, 5173);
}

bool CDWines::OnPrepareAuxData() {
    TWines* wines = GetWines();
    if (!wines) return true;
    // Finds the records for the codes stored in the wine record, because the tab shows their
    // descriptions directly from the links.
    m_pHKLWineCodes->FindRecord(&wines->WineCode);
    m_pHKLDenomination->FindRecord(&wines->Denomination);
    return true;
}

void CDWines::OnIsRedChanged() {
    TWines* wines = GetWines();
    if (!wines) return;
    // A wine may be neither red nor white, but not both: setting one clears the other, while
    // clearing one changes nothing else.
    if (wines->IsRed) wines->IsWhite = false;
    m_pMasterDoc->UpdateDataView();
}

void CDWines::OnIsWhiteChanged() {
    TWines* wines = GetWines();
    if (!wines) return;
    if (wines->IsWhite) wines->IsRed = false;
    m_pMasterDoc->UpdateDataView();
}

void CDWines::OnTipologiaChanged() {
    TWines* wines = GetWines();
    if (!wines) return;
    // The old subtype may not belong to the new type, so it is replaced on each change: going from
    // type 1 with subtype 3 to type 4 gives subtype 4.
    wines->WineSubType = CSubTipologiaEnumCombo::DefaultSubType(wines->WineType);
    m_pMasterDoc->UpdateDataView();
}

}  // namespace hubitemshooks
