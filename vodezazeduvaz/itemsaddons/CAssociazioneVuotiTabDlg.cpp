/*
 * Shows the grid of empties on the item-supplier document and completes a row when its empty
 * changes. The tab keeps no data of its own: it fetches the CDItemsSupplier client document each
 * time and works on that object's DBT and lookup.
 */
#include "vodezazeduvaz/itemsaddons/CAssociazioneVuotiTabDlg.h"

#include "erp/items/TItemSuppliers.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CCommandMap.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/itemsaddons/CAssociazioneVuotiBodyEdit.h"
#include "vodezazeduvaz/itemsaddons/CDItemsSupplier.h"
#include "vodezazeduvaz/itemsaddons/DBTAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/itemsaddons/ItemsHooksIds.h"

namespace cratesitemshooks {

IMPLEMENT_DYNCREATE(CAssociazioneVuotiTabDlg, CTabDialog)

namespace {

// Gives null without a document or without the client document. Building the links asserts on
// that, while the change handler just returns.
CDItemsSupplier* ItemsSupplierOf(CTabDialog& tab) {
    auto* document = tab.GetDocumentAs<CAbstractFormDoc>();
    return document ? dynamic_cast<CDItemsSupplier*>(
                          document->GetClientDoc(RUNTIME_CLASS(CDItemsSupplier)))
                    : nullptr;
}

}  // namespace

CAssociazioneVuotiTabDlg::CAssociazioneVuotiTabDlg()
    : CTabDialog("AssociazioneVuoti", IDD_ASSOCIAZIONE_VUOTI) {
    // The id is the one CAssociazioneVuotiBodyEdit gives its "Vuoto" column, so the two must stay
    // the same for the handler to run.
    BeginMessageMap().Control(EN_VALUE_CHANGED, IDC_ASS_EMPTY, [this] { OnEmptyChanged(); });
}

std::string CAssociazioneVuotiTabDlg::GetTitle() const {
    return _TB("Associazione articoli/vuoti");
}

void CAssociazioneVuotiTabDlg::BuildDataControlLinks() {
    CDItemsSupplier* client = ItemsSupplierOf(*this);
    if (!TB_ASSERT(client, "CAssociazioneVuotiTabDlg::BuildDataControlLinks")) return;
    // The lookup is told the supplier before the grid that uses it is linked. Without a pair it
    // keeps the supplier it had.
    if (const erp::TItemSuppliers* pair = client->GetAssociazioneVuotiDBT()->GetItemSuppliers())
        client->GetEmptiesLookup()->SetSupplier(pair->Supplier);
    AddLink(IDC_ASSOCIAZIONE_GRID, client->GetAssociazioneVuotiDBT(),
            RUNTIME_CLASS(CAssociazioneVuotiBodyEdit), nullptr,
            SourceStrings::Load("UIItemsSupplier", "AssociazioneVuoti"), "");
}

void CAssociazioneVuotiTabDlg::OnEmptyChanged() {
    CDItemsSupplier* client = ItemsSupplierOf(*this);
    if (!client) return;
    cratestables::TAssociazioneVuotiAcq* row =
        client->GetAssociazioneVuotiDBT()->GetAssociazioneVuoti();
    if (!row) return;
    // The search comes first because it loads the lookup's record, from which the description and
    // the pallet flag are then copied into the row.
    client->GetEmptiesLookup()->FindRecord(&row->Empty);
    const cratestables::TAnagraficaVuotiAcq* empty = client->GetEmptiesLookup()->GetRecord();
    row->Description = empty->Description;
    row->IsPallet = empty->IsPallet;
}

}  // namespace cratesitemshooks
