/*
 * Adds two lot cost columns to the sales lines grid and fills them from the inventory lot named by
 * the current line. The value-changed messages of the item and lot controls all end in one lookup,
 * which copies the costs into the line's add-on fields and refreshes the view. The document
 * pointer taken at attach is what the grid and the lookup both work from.
 */
#include "dezudareduvurodo/salesaddons/CDLotSaleDoc.h"

#include "dezudareduvurodo/dbl/TLotsAddOn.h"
#include "dezudareduvurodo/dbl/TPianoSaleDocDetailAddOn.h"
#include "erp/inventory/TRLots.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDocDetail.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ParsedControls.h"

namespace tradesaleshooks {

IMPLEMENT_DYNCREATE(CDLotSaleDoc, CClientDoc)

namespace {
constexpr UINT IDC_LOT_COST_NET = 42085, IDC_LOT_COST_NET_NET = 42086;
// The twins of the line's item and lot on the line's detail form.
constexpr UINT IDC_ITEM_DETAIL = 16172, IDC_LOT_DETAIL = 16311;
}  // namespace

CDLotSaleDoc::CDLotSaleDoc() {
    // Routed after the document, so the handlers read the line once the document has dealt with
    // the change.
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, erp::ids::SaleLineItem, [this] { OnItemChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ITEM_DETAIL, [this] { OnItemChanged(); })
        .Control(EN_VALUE_CHANGED, erp::ids::SaleLineLot, [this] { OnLotChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LOT_DETAIL, [this] { OnLotChanged(); });
}

bool CDLotSaleDoc::OnAttachData() {
    // The pointer is null when the host is not a sales document; attaching still succeeds, so each
    // later use checks it.
    m_pDocument = dynamic_cast<erp::DSaleDoc*>(GetServerDoc());
    return true;
}

void CDLotSaleDoc::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    if (!bodyEdit || !m_pDocument ||
        !EqualNoCase(bodyEdit->GetRuntimeClass()->m_lpszClassName, "CSaleDocBodyEditRows"))
        return;
    // The columns are bound to fields of the add-on, so without it none is added.
    auto* costs = AddOnFieldsOf<tradetables::TPianoSaleDocDetailAddOn>(
        m_pDocument->GetLinesDBT()->GetRecord());
    if (!costs) return;
    bodyEdit->AddColumn("LotCostNet", SourceStrings::Load("CDLotSaleDoc", "Costo Netto"), 0,
                        IDC_LOT_COST_NET, &costs->l_LotCostNet, RUNTIME_CLASS(CMoneyStatic));
    bodyEdit->AddColumn("LotCostNetNet", SourceStrings::Load("CDLotSaleDoc", "Costo Netto-Netto"),
                        0, IDC_LOT_COST_NET_NET, &costs->l_LotCostNetNet,
                        RUNTIME_CLASS(CMoneyStatic));
}

void CDLotSaleDoc::OnItemChanged() {
    ShowLotCosts();
}

void CDLotSaleDoc::OnLotChanged() {
    ShowLotCosts();
}

void CDLotSaleDoc::ShowLotCosts() {
    if (!m_pDocument) return;
    auto* line = dynamic_cast<erp::TSaleDocDetail*>(m_pDocument->GetLinesDBT()->GetCurrentRow());
    if (!line) return;
    erp::TRLots lots(m_pDocument);
    // A lot is keyed by item and lot together, which is why a change of either repeats the search.
    if (lots.FindRecord(line->Item, line->Lot) == TableReader::FOUND) {
        auto* shown = AddOnFieldsOf<tradetables::TPianoSaleDocDetailAddOn>(line);
        const auto* costs = AddOnFieldsOf<tradetables::TLotsAddOn>(lots.GetRecord());
        if (shown && costs) {
            shown->l_LotCostNet = costs->CostNet;
            shown->l_LotCostNetNet = costs->CostNetNet;
        }
    }
    m_pDocument->UpdateDataView();
}

}  // namespace tradesaleshooks
