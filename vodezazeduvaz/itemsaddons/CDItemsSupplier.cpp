/*
 * Adds the purchase-empty data and the association of empties to the item-supplier document.
 * OnAttachData creates two slave DBTs and one lookup, which the tabs fetch through the getters.
 * Three events then drive the state: a change of the purchase-empty flag, a change of supplier,
 * and the notice that the item's sale-empty flag changed. Their effect is to enable or disable
 * tabs, lock or reset fields and keep the lookup on the current supplier.
 */
#include "vodezazeduvaz/itemsaddons/CDItemsSupplier.h"

#include "erp/items/DItems.h"
#include "erp/items/DItemsSuppliers.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "qvserver/dbl/TRVuoti.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/itemsaddons/CDAnagraficaVuoti.h"
#include "qvserver/itemsaddons/DBTVuoti.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CTbCommandManager.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/itemsaddons/CAnagraficaVuotiAcquistoTabDlg.h"
#include "vodezazeduvaz/itemsaddons/CAssociazioneVuotiTabDlg.h"
#include "vodezazeduvaz/itemsaddons/DBTAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/itemsaddons/DBTAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/itemsaddons/ItemsHooksIds.h"
#include "vodezazeduvaz/itemsaddons/PurchaseEmptyData.h"

namespace cratesitemshooks {

using cratestables::HKLVodezAzeduvaz;
using cratestables::TAnagraficaVuotiAcq;
namespace host = erp::items_suppliers_ids;

IMPLEMENT_DYNCREATE(CDItemsSupplier, CClientDoc)

namespace {
// Every purchase empty of the supplier, of whatever kind.
constexpr auto kEveryKind = static_cast<HKLVodezAzeduvaz::SelectionVuotoType>(5);
}  // namespace

CDItemsSupplier::CDItemsSupplier() {
    // The first entry is a command, posted by CDAnagraficaVuotiAcq from an item document; the
    // other two are control changes on this document's own form.
    BeginMessageMap()
        .Command(erp::items_ids::kItemSuppliersNotice, [this] { OnSetVuotoVendita(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_IS_EMPTY, [this] { OnIsVuotoAcquistoChanged(); })
        .Control(EN_VALUE_CHANGED, host::IDC_SUPPLIER, [this] { OnSupplierChanged(); });
}

bool CDItemsSupplier::OnAttachData() {
    TB_ASSERT(GetMasterDocument(), "CDItemsSupplier::OnAttachData");
    m_pServerDoc = dynamic_cast<erp::DItemsSuppliers*>(GetMasterDocument());
    // Unlike the other client documents of the item, this one refuses to attach, since its DBTs
    // are built on the item-supplier document.
    if (!TB_ASSERT(m_pServerDoc, "CDItemsSupplier::OnAttachData")) return false;
    m_pAssociazione = new DBTAssociazioneVuotiAcq(m_pServerDoc);
    m_pAnagrafica = new DBTAnagraficaVuotiAcq(m_pServerDoc);
    m_pEmpties = dynamic_cast<HKLVodezAzeduvaz*>(AttachHotLink(new HKLVodezAzeduvaz));
    m_pEmpties->SetSelectionVuotoType(kEveryKind);
    m_pEmpties->MustExistData(true);
    // The DBTs are attached in this order, and a failure of the first leaves the second unattached
    // and makes the whole attach fail.
    return AttachDBTSlave(m_pAnagrafica) && AttachDBTSlave(m_pAssociazione);
}

bool CDItemsSupplier::OnPrepareAuxData() {
    if (!m_pServerDoc) return true;
    // Done each time data is prepared, since the record now shown may differ from the last one in
    // its purchase-empty flag.
    EnableAssociationTab();
    const erp::TItemSuppliers* pair = m_pServerDoc->GetItemSuppliers();
    if (pair) m_pEmpties->SetSupplier(pair->Supplier);
    // The warning is for a new pair whose item code is filled in but not found in the stored
    // items, as can happen when the item itself is still unsaved. DBTAnagraficaVuotiAcq copies the
    // description from the stored item, so there would be none to copy.
    if (m_pServerDoc->GetFormMode() == CAbstractFormDoc::NEW && pair && !pair->Item.IsEmpty()) {
        erp::TRItems items(m_pServerDoc);
        if (items.FindRecord(pair->Item) != TableReader::FOUND)
            AfxTBMessageBox(_TB(kItemNotSaved), MB_ICONEXCLAMATION);
    }
    m_pServerDoc->UpdateDataView();
    return true;
}

void CDItemsSupplier::Customize() {
    AddTabDialog(IDD_ASSOCIAZIONE_VUOTI, RUNTIME_CLASS(CAssociazioneVuotiTabDlg),
                 "CSuppItemDataTabManager", -1, kItemSuppliersTabOption);
    AddTabDialog(IDD_ANAGRAFICA_VUOTI_ACQ, RUNTIME_CLASS(CAnagraficaVuotiAcquistoTabDlg),
                 "CSuppItemDataTabManager", -1, kItemSuppliersTabOption);
}

// The association of empties is for items that are no empty themselves.
void CDItemsSupplier::EnableAssociationTab() {
    // Reads the flag from the record in memory, so a change not yet saved already counts. With the
    // flag set the tab is disabled, with it cleared it is enabled.
    m_pServerDoc->TabDialogEnable(host::IDC_ITEMS_SUPPLIERS_TABS, IDD_ASSOCIAZIONE_VUOTI,
                                  !m_pAnagrafica->GetVodezAzeduvaz()->IsEmpty);
}

void CDItemsSupplier::OnIsVuotoAcquistoChanged() {
    DoVuotoAcquistoChanged();
}

void CDItemsSupplier::DoVuotoAcquistoChanged() {
    if (!m_pServerDoc) return;
    TAnagraficaVuotiAcq* empty = m_pAnagrafica->GetVodezAzeduvaz();
    const erp::TItemSuppliers* pair = m_pServerDoc->GetItemSuppliers();
    // Setting the flag is the only change that can clash with a sale empty. The message informs
    // and does not undo the choice.
    if (empty->IsEmpty && pair) {
        hubtables::TRVuoti saleEmpties(m_pServerDoc);
        if (saleEmpties.FindRecord(pair->Item) == TableReader::FOUND)
            AfxTBMessageBox(_TB(kAlsoSaleEmpty), MB_OK);
    }
    // Locking runs for both values of the flag, resetting only when it was cleared. Set: search
    // the sale empties, lock, keep the data, disable the association tab. Cleared: no search,
    // lock, reset the data, enable the tab.
    LockPurchaseEmptyData(*empty);
    if (!empty->IsEmpty) ResetPurchaseEmptyData(*empty);
    m_pServerDoc->UpdateDataView();
    EnableAssociationTab();
    m_pServerDoc->UpdateDataView();
}

// The item's sale-empty flag changed: an item that is a sale empty cannot be a purchase empty
// too, and one that no longer is can be again.
void CDItemsSupplier::OnSetVuotoVendita() {
    if (!m_pServerDoc) return;
    m_pServerDoc->TabDialogEnable(host::IDC_ITEMS_SUPPLIERS_TABS, IDD_ANAGRAFICA_VUOTI_ACQ,
                                  !IsSaleEmpty());
    m_pServerDoc->UpdateDataView();
}

// Needs m_pServerDoc to be set, which the caller checks. A missing pair or an empty item code
// counts as no sale empty, so the purchase-empty tab stays enabled.
bool CDItemsSupplier::IsSaleEmpty() const {
    const erp::TItemSuppliers* pair = m_pServerDoc->GetItemSuppliers();
    if (!pair || pair->Item.IsEmpty()) return false;
    // Open documents are asked before the database because their flag may have been changed and
    // not saved. If the user has just cleared it in an open item, the answer is false although the
    // record is still stored.
    for (const auto& open : AfxGetTbCmdManager()->GetOpenDocuments()) {
        auto* items = dynamic_cast<erp::DItems*>(open.get());
        const erp::TItem* item = items ? items->GetItem() : nullptr;
        if (!item || !(item->Item == pair->Item)) continue;
        auto* saleSide = dynamic_cast<hubitemshooks::CDAnagraficaVuoti*>(
            items->GetClientDoc(RUNTIME_CLASS(hubitemshooks::CDAnagraficaVuoti)));
        // A matching item document without the sale side does not settle the question, so the loop
        // goes on and may end at the stored data.
        if (saleSide && saleSide->m_pDBTVuoti) return saleSide->m_pDBTVuoti->GetVuoti()->IsEmpty;
    }
    // Here the mere existence of a sale-empty record for the item is the answer; its fields are
    // not read.
    hubtables::TRVuoti saleEmpties(m_pServerDoc);
    return saleEmpties.FindRecord(pair->Item) == TableReader::FOUND;
}

void CDItemsSupplier::OnSupplierChanged() {
    if (!m_pServerDoc) return;
    // The lookup keeps its own copy of the choice of supplier, so it must be told of the new one,
    // or the empties would still be sought under the old.
    if (const erp::TItemSuppliers* pair = m_pServerDoc->GetItemSuppliers())
        m_pEmpties->SetSupplier(pair->Supplier);
    m_pServerDoc->UpdateDataView();
}

}  // namespace cratesitemshooks
