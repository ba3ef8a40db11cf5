#include "dezudareduvurodo/purchaseordersaddons/CDPianoPurchaseOrd.h"

#include "dezudareduvurodo/components/PlanDiscountControls.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseOrdDetailsAddOn.h"
#include "dezudareduvurodo/dbl/TPurchaseOrdAdminDiscounts.h"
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
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ParsedControls.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"

namespace tradepurchaseordershooks {

IMPLEMENT_DYNCREATE(CDPianoPurchaseOrd, tradeparts::PlanDiscountHook)

namespace {

const tradeparts::PlanDiscountHook::Controls& OrderControls() {
    using namespace erp::purchase_order_ids;
    static const tradeparts::PlanDiscountHook::Controls controls{
        IDC_PO_SUPPLIER,
        {IDC_PO_ITEM, IDC_PO_ITEM_DETAIL},
        {IDC_PO_TYPE, IDC_PO_TYPE_DETAIL},
        IDC_IS_INVOICE,
        IDC_IS_CREDIT_NOTE,
        IDC_PO_RECALCULATION,
        // Lines are loaded into an order from no other document.
        {},
        IDC_INVOICE_DISCOUNT,
        IDC_ADMIN_DISCOUNT,
        IDC_COMMERCIAL_DISCOUNT,
        {IDC_POPUP_TYPE, IDC_POPUP_VALUE},
        IDC_UPDATE_DISCOUNT,
        IDC_POPUP_TITLE};
    return controls;
}

}  // namespace

CDPianoPurchaseOrd::CDPianoPurchaseOrd() : PlanDiscountHook(OrderControls()) {}

bool CDPianoPurchaseOrd::OnAttachData() {
    m_pDocument = dynamic_cast<erp::DPurchaseOrder*>(GetServerDoc());
    return PlanDiscountHook::OnAttachData();
}

void CDPianoPurchaseOrd::Customize() {
    AddTabDialog(IDD_ADMIN_DISCOUNT, RUNTIME_CLASS(CPurchaseOrdAdminDiscountTabDlg),
                 "CPurchaseOrderTabManager", -1, 5416);
}

void CDPianoPurchaseOrd::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    if (!bodyEdit || !m_pDocument ||
        !EqualNoCase(bodyEdit->GetRuntimeClass()->m_lpszClassName, "CPurchaseOrderBodyEditRows"))
        return;
    auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseOrdDetailsAddOn>(
        m_pDocument->GetLinesDBT()->GetPrototype());
    if (!plan) return;
    tradeparts::AddPlanDiscountColumns(
        *bodyEdit, *plan,
        {IDC_INVOICE_DISCOUNT, IDC_ADMIN_DISCOUNT, IDC_COMMERCIAL_DISCOUNT,
         IDC_INVOICE_DISCOUNT_AMOUNT, IDC_ADMIN_DISCOUNT_AMOUNT, IDC_COMM_DISCOUNT_AMOUNT},
        RUNTIME_CLASS(CMoneyStatic), true);
}

DBTSlave* CDPianoPurchaseOrd::CreateAdminBlock() {
    m_pAdminDiscounts = new DBTPurchaseOrdAdminDiscounts(GetServerDoc());
    return m_pAdminDiscounts;
}

CEventManager* CDPianoPurchaseOrd::CreateEventManager() {
    return new CNetPriceEventMng(this);
}

tradeparts::DBTDiscountRows* CDPianoPurchaseOrd::CreateRowsBlock() {
    return new DBTPurchaseOrdDiscounts(GetServerDoc(), this);
}

const CRuntimeClass* CDPianoPurchaseOrd::GetPopupClass() const {
    return RUNTIME_CLASS(CPurchaseOrdDiscountsView);
}

DBTSlaveBuffered* CDPianoPurchaseOrd::GetLines() const {
    return m_pDocument ? m_pDocument->GetLinesDBT() : nullptr;
}

tradeparts::PlanDiscountHook::Line CDPianoPurchaseOrd::Describe(SqlRecord* record) const {
    Line line;
    auto* order = dynamic_cast<erp::TPurchaseOrdDetails*>(record);
    if (!order) return line;
    line.plan = AddOnFieldsOf<tradetables::TPianoPurchaseOrdDetailsAddOn>(order);
    if (auto* values = AddOnFieldsOf<cratestables::TPurchaseOrdDetailsAddOn>(order)) {
        line.netGoods = &values->NetGoods;
        line.price = &values->PurchasePrice;
    }
    line.item = &order->Item;
    line.itemText = &order->Description;
    line.qty = &order->Qty;
    line.amount = &order->LineAmount;
    line.type = &order->PurchaseType;
    return line;
}

DataStr CDPianoPurchaseOrd::GetSupplier() const {
    const erp::TPurchaseOrder* header = m_pDocument ? m_pDocument->GetHeader() : nullptr;
    return header ? header->Supplier : DataStr();
}

DataDate CDPianoPurchaseOrd::GetDocumentDate() const {
    const erp::TPurchaseOrder* header = m_pDocument ? m_pDocument->GetHeader() : nullptr;
    return header ? header->OrderDate : DataDate();
}

tradetables::TAdminDiscountTotals* CDPianoPurchaseOrd::GetAdminRow() const {
    return m_pAdminDiscounts ? m_pAdminDiscounts->GetAdminDiscounts() : nullptr;
}

}  // namespace tradepurchaseordershooks
