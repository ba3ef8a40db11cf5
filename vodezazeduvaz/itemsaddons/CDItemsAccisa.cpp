/*
 * Adds excise data to the item document through a slave DBT, three code lookups and a tab.
 * OnAttachData creates the DBT and the lookups, OnPrepareAuxData brings the lookups in line with
 * the codes of the current record, and Customize registers the tab, which later gets both back
 * through the document.
 */
#include "vodezazeduvaz/itemsaddons/CDItemsAccisa.h"

#include "erp/items/DItems.h"
#include "tbgeneric/ReleaseAssert.h"
#include "vodezazeduvaz/dbl/HKLTagliContrassegni.h"
#include "vodezazeduvaz/dbl/HKLTipiContrassegni.h"
#include "vodezazeduvaz/dbl/HKLTributi.h"
#include "vodezazeduvaz/itemsaddons/CArticoliAccisaTabDlg.h"
#include "vodezazeduvaz/itemsaddons/DBTAccisaArticolo.h"
#include "vodezazeduvaz/itemsaddons/ItemsHooksIds.h"

namespace cratesitemshooks {

using cratestables::TAccisaArticolo;

IMPLEMENT_DYNCREATE(CDItemsAccisa, CClientDoc)

namespace {

// A code typed must exist, and a new one can be entered from the lookup.
template <class Lookup>
Lookup* NewCodeTableLookup(CClientDoc& client) {
    auto* lookup = new Lookup;
    lookup->MustExistData(true);
    lookup->EnableAddOnFly(true);
    client.AttachHotLink(lookup);
    return lookup;
}

}  // namespace

bool CDItemsAccisa::OnAttachData() {
    TB_ASSERT(GetMasterDocument(), "CDItemsAccisa::OnAttachData");
    m_pServerDoc = dynamic_cast<erp::DItems*>(GetMasterDocument());
    // Returning true lets the document go on without excise data; the DBT pointer then stays null,
    // and GetArticoloAccisa reports that as null.
    if (!TB_ASSERT(m_pServerDoc, "CDItemsAccisa::OnAttachData")) return true;
    m_pStripType = NewCodeTableLookup<cratestables::HKLTipiContrassegni>(*this);
    m_pStripCut = NewCodeTableLookup<cratestables::HKLTagliContrassegni>(*this);
    m_pTribute = NewCodeTableLookup<cratestables::HKLTributi>(*this);
    m_pAccisa = new DBTAccisaArticolo(m_pServerDoc);
    return AttachDBTSlave(m_pAccisa);
}

TAccisaArticolo* CDItemsAccisa::GetArticoloAccisa() const {
    return m_pAccisa ? m_pAccisa->GetAccisaArticolo() : nullptr;
}

bool CDItemsAccisa::OnPrepareAuxData() {
    TAccisaArticolo* accisa = GetArticoloAccisa();
    // The DBT is created after the lookups, so a record here means that the three lookups exist
    // too.
    if (!accisa) return true;
    // The tab shows descriptions straight from the lookups' records, so without these searches
    // they would not match the codes of the item now shown.
    m_pStripType->FindRecord(&accisa->StripType);
    m_pStripCut->FindRecord(&accisa->StripCut);
    m_pTribute->FindRecord(&accisa->TributeCharges);
    return true;
}

void CDItemsAccisa::Customize() {
    AddTabDialog(IDD_ARTICOLI_ACCISA, RUNTIME_CLASS(CArticoliAccisaTabDlg), "CItemsTabManager", -1,
                 kItemsTabOption);
}

}  // namespace cratesitemshooks
