/*
 * Adds a caption and a combo for the pallet receipt unit to a tab that belongs to the host's item
 * document. OnAttachData prepares the lookup, OnPrepareAuxData tells it the current item, and
 * OnBuildDataControlLinks creates the controls when the tab is built. That last step happens only
 * if pallet management is on and the item's goods data carries the purchase add-on fields.
 */
#include "vodezazeduvaz/itemsaddons/CDPurchaseUoMDerivate.h"

#include "erp/items/DItems.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsGoodsData.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/AddLinkAndCreateControl.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/itemsaddons/ItemsHooksIds.h"

namespace cratesitemshooks {

IMPLEMENT_DYNCREATE(CDPurchaseUoMDerivate, CClientDoc)

namespace {
// Below the tab's own controls, whatever font the host gives them.
constexpr CRect kCaptionPlace{143, 140, 243, 155};
// The combo is 100 wide and 15 high like the caption and shares its left edge at 143. It starts at
// 158, three units below the caption's bottom at 155.
constexpr CRect kComboPlace{143, 158, 243, 173};
}  // namespace

// The caption text is a member because the static control is bound to its address; a local string
// would be gone while the tab is still open.
CDPurchaseUoMDerivate::CDPurchaseUoMDerivate() : m_PalletReceiptCaption("carico Pedane") {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

bool CDPurchaseUoMDerivate::OnAttachData() {
    TB_ASSERT(GetMasterDocument(), "CDPurchaseUoMDerivate::OnAttachData");
    m_pServerDoc = dynamic_cast<erp::DItems*>(GetMasterDocument());
    m_pPallets = dynamic_cast<cratestables::HKLItemPalletsAcq*>(
        AttachHotLink(new cratestables::HKLItemPalletsAcq));
    // A unit typed must exist for the lookup, and new ones cannot be added from here, unlike the
    // codes of the excise tab.
    m_pPallets->MustExistData(true);
    m_pPallets->EnableAddOnFly(false);
    return true;
}

bool CDPurchaseUoMDerivate::OnPrepareAuxData() {
    // The lookup works for one item, so it has to be given the code again whenever another item is
    // shown.
    if (const erp::TItem* item = m_pServerDoc ? m_pServerDoc->GetItem() : nullptr)
        m_pPallets->SetItem(item->Item);
    return true;
}

void CDPurchaseUoMDerivate::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    if (!m_pServerDoc) return;
    // The parameters are read anew each time a tab is built, so a changed setting shows when the
    // tab is next built.
    cratestables::TRVodezAzeduvazDefault parameters(m_pServerDoc);
    parameters.FindRecord();
    if (!parameters.GetRecord()->PalletManagement) return;
    // The call can come for other tabs of the document too; only the one with this class name gets
    // the controls.
    if (!IsClassNamed(tabDialog, "CUnitsOfMeasureTabDialog")) return;
    erp::DBTItemsGoodsData* goodsDBT = m_pServerDoc->GetGoodsDataDBT();
    erp::TItemsGoodsData* goods = goodsDBT ? goodsDBT->GetGoodsData() : nullptr;
    auto* columns =
        goods ? AddOnFieldsOf<cratestables::TPurchaseAddOnItemsGoodsData>(goods) : nullptr;
    // The add-on fields hold the unit, so without goods data or without these fields there is
    // nothing to bind and nothing is created.
    if (!columns) return;
    AddLinkAndCreateControl(*tabDialog, "PalletReceiptStatic", WS_CHILD | WS_VISIBLE, kCaptionPlace,
                            IDC_PALLET_RECEIPT_STATIC, nullptr, &m_PalletReceiptCaption,
                            RUNTIME_CLASS(CStrStatic));
    // The combo takes part in tabbing, the caption does not. The bound field sits in the add-on
    // columns, but the record passed is the host's goods record.
    AddLinkAndCreateControl(*tabDialog, "PalletReceipt", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                            kComboPlace, IDC_PALLET_RECEIPT, goods, &columns->PalletReceiptUoM,
                            RUNTIME_CLASS(CStrCombo), m_pPallets);
}

}  // namespace cratesitemshooks
