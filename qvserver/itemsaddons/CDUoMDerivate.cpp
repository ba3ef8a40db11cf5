/*
 * Extends the item's units of measure with container and pallet data. OnAttachData creates two
 * hotlinks, one for containers and one for the item's pallet units, which the grid columns and the
 * pallet-issue combo then use. When the user picks a container, OnVuotoChanged copies its
 * description and pallet flag to the current row. On saving, OnOkTransaction looks for units that
 * name a container on an item without a packs unit, and warns without stopping the save.
 */
#include "qvserver/itemsaddons/CDUoMDerivate.h"

#include "erp/items/DItems.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "qvserver/dbl/HKLItemPallets.h"
#include "qvserver/dbl/HKLVuoti.h"
#include "qvserver/dbl/TAddOnItemsGoodsData.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"

namespace hubitemshooks {

using hubtables::TAddOnUoMDerivate;

IMPLEMENT_DYNCREATE(CDUoMDerivate, CClientDoc)

namespace {

// Accepts a null row and returns null for it, so callers can pass a DBT's row straight in and test
// only the result.
TAddOnUoMDerivate* DerivateOf(SqlRecord* unit) {
    return unit ? AddOnFieldsOf<TAddOnUoMDerivate>(unit) : nullptr;
}

}  // namespace

CDUoMDerivate::CDUoMDerivate() : m_PalletIssueCaption("scarico Pedane") {
    // Messages are routed here after the item document has had them.
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
    BeginMessageMap().Control(EN_VALUE_CHANGED, IDC_UOM_EMPTY, [this] { OnVuotoChanged(); });
}

bool CDUoMDerivate::OnAttachData() {
    TB_ASSERT(GetMasterDocument(), "CDUoMDerivate::OnAttachData");
    TB_ASSERT(GetMasterDocument() && GetMasterDocument()->IsKindOf((erp::DItems::GetThisClass())),
              "CDUoMDerivate::OnAttachData");
    m_pMasterDoc = dynamic_cast<erp::DItems*>(GetMasterDocument());

    // The link is attached once and shared: the grid's Empty column selects through it, and
    // OnVuotoChanged reads the chosen container from its record.
    m_pHKLVuoti = dynamic_cast<hubtables::HKLVuoti*>(AttachHotLink(new hubtables::HKLVuoti));
    m_pHKLVuoti->SetSelectionVuotoType(hubtables::HKLVuoti::VUOTI_ALL);
    // A container has to be in its table already; it cannot be created from the grid.
    m_pHKLVuoti->MustExistData(true);
    m_pHKLVuoti->EnableAddOnFly(false);

    m_pHKLItemPallets =
        dynamic_cast<hubtables::HKLItemPallets*>(AttachHotLink(new hubtables::HKLItemPallets));
    m_pHKLItemPallets->MustExistData(true);
    m_pHKLItemPallets->EnableAddOnFly(false);
    return true;
}

bool CDUoMDerivate::OnPrepareAuxData() {
    const erp::TItem* item = m_pMasterDoc ? m_pMasterDoc->GetItem() : nullptr;
    // Only this item's pallet units, also while a new item's code is being typed.
    m_pHKLItemPallets->FollowItem(item ? &item->Item : nullptr);
    return true;
}

void CDUoMDerivate::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    if (!m_pMasterDoc || !IsClassNamed(bodyEdit, "CComparableUoMBodyEdit")) return;
    erp::DBTComparableUoM* units = m_pMasterDoc->GetComparableUoMDBT();
    TAddOnUoMDerivate* derivate = units ? DerivateOf(units->GetPrototype()) : nullptr;
    // Units without the add-on fields get none of the columns below.
    if (!derivate) return;
    const auto title = [](const char* text) { return _TB(text); };
    bodyEdit->AddColumn("Empty", title("Vuoto"), 0, IDC_UOM_EMPTY, &derivate->Empty,
                        RUNTIME_CLASS(CStrEdit), m_pHKLVuoti);
    // The size is set only if AddColumn returned a column, as its result may be null.
    if (ColumnInfo* column =
            bodyEdit->AddColumn("Description", title("Descrizione"), 0, IDC_UOM_DESCRIPTION,
                                &derivate->Description, RUNTIME_CLASS(CStrStatic)))
        column->SetCtrlSize(32, 2);
    bodyEdit->AddColumn("IsPallet", title("Pedana"), 0, IDC_UOM_IS_PALLET, &derivate->IsPallet,
                        RUNTIME_CLASS(CBoolButton));
    bodyEdit->AddColumn("Layers", title("Strati"), 0, IDC_UOM_LAYERS, &derivate->Layers,
                        RUNTIME_CLASS(CQuantityEdit));
    bodyEdit->AddColumn("BottleLayers", title("BT x Strato"), 0, IDC_UOM_BOTTLE_LAYERS,
                        &derivate->BottleLayers, RUNTIME_CLASS(CQuantityEdit));
    bodyEdit->AddColumn("TMC", title("TMC"), 0, IDC_UOM_TMC, &derivate->TMC,
                        RUNTIME_CLASS(CIntEdit));
}

void CDUoMDerivate::OnVuotoChanged() {
    erp::DBTComparableUoM* units = m_pMasterDoc ? m_pMasterDoc->GetComparableUoMDBT() : nullptr;
    // The change applies to the row being edited, so without a current row there is nothing to
    // fill.
    SqlRecord* unit = units ? units->GetCurrentRow() : nullptr;
    TAddOnUoMDerivate* derivate = DerivateOf(unit);
    if (!derivate) return;
    const hubtables::TVuoti* container = m_pHKLVuoti->GetRecord();
    if (!container) return;
    // Both values are copied into the unit's own fields and replace what the row held: going from
    // a pallet container to one that is not a pallet turns IsPallet back to false.
    derivate->Description = container->Description;
    derivate->IsPallet = container->IsPallet;
    // Description and IsPallet were set by code and not typed, so the row is explicitly marked as
    // one to store.
    unit->SetStorable(true);
    m_pMasterDoc->UpdateDataView();
}

// A line typed in packs counts them in the item's packs unit, and moves the containers of that
// unit: without one the packs are taken as base units and no container moves. The item is
// saved all the same; the user is told which field to fill.
bool CDUoMDerivate::OnOkTransaction() {
    erp::DBTComparableUoM* units = m_pMasterDoc ? m_pMasterDoc->GetComparableUoMDBT() : nullptr;
    erp::DBTItemsGoodsData* goodsDBT = m_pMasterDoc ? m_pMasterDoc->GetGoodsDataDBT() : nullptr;
    const erp::TItemsGoodsData* goods = goodsDBT ? goodsDBT->GetGoodsData() : nullptr;
    // A packs unit on the item ends the check, whatever containers its units name. A missing goods
    // record counts as no packs unit, so the scan goes on.
    if (!units || (goods && !goods->PacksUoM.IsEmpty())) return true;
    for (int i = 0; i < units->GetSize(); ++i) {
        const TAddOnUoMDerivate* derivate = DerivateOf(units->GetRow(i));
        // Rows without add-on fields or without a container need no warning.
        if (!derivate || derivate->Empty.IsEmpty()) continue;
        const erp::TItem* item = m_pMasterDoc->GetItem();
        m_pMasterDoc->GetMessages()->Add(
            cwsprintf(_TB("L'articolo %s ha il vuoto %s su un'unità di misura ma nessuna unità "
                          "dei colli (ERP_ItemsGoodsData_PacksUoM): i colli delle righe contano "
                          "come unità base e non muovono vuoti.")
                          .c_str(),
                      item ? item->Item.GetString().c_str() : "",
                      derivate->Empty.GetString().c_str()),
            CDiagnostic::TYPE_WARNING);
        // One warning per save is enough: if the second and third units both name a container,
        // only the second one's is reported. Returning true lets the save go on.
        return true;
    }
    return true;
}

void CDUoMDerivate::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    if (!m_pMasterDoc) return;
    hubtables::TRCalicoreDefault parameters(m_pMasterDoc);
    parameters.FindRecord();
    // The caption and combo exist only while the parameters have pallet management on; otherwise
    // the tab keeps just its own controls.
    if (!parameters.GetRecord()->PalletManagement) return;
    erp::DBTItemsGoodsData* goodsDBT = m_pMasterDoc->GetGoodsDataDBT();
    erp::TItemsGoodsData* goods = goodsDBT ? goodsDBT->GetGoodsData() : nullptr;
    auto* goodsAddOn = goods ? AddOnFieldsOf<hubtables::TAddOnItemsGoodsData>(goods) : nullptr;
    // Only the units-of-measure tab is extended, and only if the goods record carries the add-on
    // field that the combo writes to.
    if (!goodsAddOn || !IsClassNamed(tabDialog, "CUnitsOfMeasureTabDialog")) return;
    // The model keeps no fonts or rectangles: the label and the combo go after the tab's own
    // controls.
    tabDialog->AddLink(IDC_PALLET_ISSUE_STATIC, "PalletIssueStatic", nullptr, &m_PalletIssueCaption,
                       RUNTIME_CLASS(CStrStatic));
    // The chosen unit goes into the item's goods record, not into a row of the units grid, so an
    // item has a single pallet-issue unit. The choices come from the link that OnPrepareAuxData
    // ties to the item.
    tabDialog->AddLink(IDC_PALLET_ISSUE, "PalletIssue", goods, &goodsAddOn->PalletIssueUoM,
                       RUNTIME_CLASS(CStrCombo), m_pHKLItemPallets);
}

}  // namespace hubitemshooks
