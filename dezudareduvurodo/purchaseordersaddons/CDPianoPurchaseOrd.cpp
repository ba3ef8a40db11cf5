/*
 * Adapts the shared plan-discount hook to the purchase order. The base class is given a table of
 * control ids and classes, and calls the overrides here to create the order's blocks and event
 * manager and to find its lines and header. Lines and header are described by pointers into the
 * document's own records, so the base works on the order's live values and not on copies. The
 * typed document pointer set on attach is what the line and header lookups rest on.
 */
#include "dezudareduvurodo/purchaseordersaddons/CDPianoPurchaseOrd.h"

#include "dezudareduvurodo/dbl/TPianoPurchaseOrdDetailsAddOn.h"
#include "dezudareduvurodo/dbl/TPlanDiscountsTypedAddOn.h"
#include "dezudareduvurodo/purchaseordersaddons/CNetPriceEventMng.h"
#include "dezudareduvurodo/purchaseordersaddons/CPurchaseOrdAdminDiscountTabDlg.h"
#include "dezudareduvurodo/purchaseordersaddons/CPurchaseOrdDiscountsView.h"
#include "dezudareduvurodo/purchaseordersaddons/DBTPurchaseOrdAdminDiscounts.h"
#include "dezudareduvurodo/purchaseordersaddons/DBTPurchaseOrdDiscounts.h"
#include "dezudareduvurodo/purchaseordersaddons/PurchaseOrdersHooksIds.h"
#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "erp/purchases/PurchaseOrderIds.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "tbgenlib/ParsedControls.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"

namespace tradepurchaseordershooks {

IMPLEMENT_DYNCREATE(CDPianoPurchaseOrd, tradeparts::PlanDiscountHook)

namespace {

const tradeparts::PlanDiscountHook::Settings& OrderSettings() {
    using namespace erp::purchase_order_ids;
    // One set of settings, built at the first construction, serves every order. Designated
    // initializers must follow the order in which Settings declares its members, so a new entry
    // cannot be put just anywhere.
    static const tradeparts::PlanDiscountHook::Settings settings{
        .supplier = IDC_PO_SUPPLIER,
        .items = {IDC_PO_ITEM, IDC_PO_ITEM_DETAIL},
        .lineTypes = {IDC_PO_TYPE, IDC_PO_TYPE_DETAIL},
        .recalculation = IDC_PO_RECALCULATION,
        // Lines are loaded into an order from no other document.
        .linesLoaded = {},
        .settlement = kAdminDiscountIds,
        .adminTab = IDD_ADMIN_DISCOUNT,
        .adminTabClass = RUNTIME_CLASS(CPurchaseOrdAdminDiscountTabDlg),
        .tabManager = "CPurchaseOrderTabManager",
        .tabPlacement = 5416,
        .columns = kPlanColumns,
        .linesGrids = {{"CPurchaseOrderBodyEditRows", nullptr, RUNTIME_CLASS(CMoneyStatic), true}},
        .popup = RUNTIME_CLASS(CPurchaseOrdDiscountsView),
        .popupIds = kPopupIds};
    return settings;
}

}  // namespace

CDPianoPurchaseOrd::CDPianoPurchaseOrd() : PlanDiscountHook(OrderSettings()) {}

// The pointer is set before the base attaches, because GetLines and DescribeHeader return null and
// an empty header as long as it is missing. It also stays null if the server document is not a
// purchase order.
bool CDPianoPurchaseOrd::OnAttachData() {
    m_pDocument = dynamic_cast<erp::DPurchaseOrder*>(GetServerDoc());
    return PlanDiscountHook::OnAttachData();
}

// The block is returned to the base and also kept under its own type; both pointers refer to the
// same object.
tradeparts::DBTAdminDiscounts* CDPianoPurchaseOrd::CreateAdminBlock() {
    m_pAdminDiscounts = new DBTPurchaseOrdAdminDiscounts(GetServerDoc());
    return m_pAdminDiscounts;
}

// The event manager is given this hook, so it works on the same order.
CEventManager* CDPianoPurchaseOrd::CreateEventManager() {
    return new CNetPriceEventMng(this);
}

tradeparts::DBTDiscountRows* CDPianoPurchaseOrd::CreateRowsBlock() {
    return new DBTPurchaseOrdDiscounts(GetServerDoc(), this);
}

DBTSlaveBuffered* CDPianoPurchaseOrd::GetLines() const {
    return m_pDocument ? m_pDocument->GetLinesDBT() : nullptr;
}

// Maps an order line to the fields the shared hook works with. The pointers are valid only as long
// as the record is, so a Line must not be kept beyond it.
tradeparts::PlanDiscountHook::Line CDPianoPurchaseOrd::Describe(SqlRecord* record) const {
    Line line;
    auto* order = dynamic_cast<erp::TPurchaseOrdDetails*>(record);
    // A null record or one of another class gives a Line with its default members, so callers have
    // to allow for missing fields.
    if (!order) return line;
    line.plan = AddOnFieldsOf<tradetables::TPianoPurchaseOrdDetailsAddOn>(order);
    line.typed = AddOnFieldsOf<tradetables::TPlanDiscountsTypedAddOn>(order);
    // Net goods and price come from another module's add-on fields. When the record lacks them
    // these two members keep their defaults, while item, quantity, unit, amount and type are still
    // filled.
    if (auto* values = AddOnFieldsOf<cratestables::TPurchaseOrdDetailsAddOn>(order)) {
        line.netGoods = &values->NetGoods;
        line.price = &values->PurchasePrice;
    }
    line.item = &order->Item;
    line.itemText = &order->Description;
    line.qty = &order->Qty;
    line.uom = &order->UoM;
    line.amount = &order->LineAmount;
    line.type = &order->PurchaseType;
    return line;
}

tradeparts::PlanDiscountHook::Header CDPianoPurchaseOrd::DescribeHeader() const {
    const erp::TPurchaseOrder* header = m_pDocument ? m_pDocument->GetHeader() : nullptr;
    // Without a document or header the result is empty. Otherwise it points to the order's
    // supplier and to the order date, not the working date.
    if (!header) return {};
    return {&header->Supplier, &header->OrderDate};
}

}  // namespace tradepurchaseordershooks
